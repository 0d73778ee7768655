// Running out of memory on purpose. The driver allocates its records with `new (std::nothrow)` and treats a null
// result as a status; this makes the next such allocation of the test process return null.
#pragma once

/// The `nth` `new (std::nothrow)`, of one object or of an array, from now returns null, once; a failure still
/// pending is replaced.
void fail_allocation(int nth);

/// The next `new (std::nothrow)` returns null.
void fail_next_allocation();

/// True once the planned failure has happened; a failure still pending is cancelled.
bool allocation_failed();
