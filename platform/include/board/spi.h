// The board's SPI driver: the requests that its character devices take beside open, close, read and write.
//
// A write sends its bytes. A read is one transaction: the leading bytes that the last write-count request names go
// out from the buffer, and the rest of the buffer fills with the bytes that come back.
#pragma once

/// The argument of each request is a value, never a pointer.
enum SpiRequest : unsigned long {
    kSpiRequestMode = 0,       ///< the SPI mode, 0 to 3
    kSpiRequestClock = 1,      ///< the clock in Hz
    kSpiRequestWriteCount = 4, ///< how many leading bytes of the next read go out
};
