// How the profile readers and the bring-up tell of a failure: through the SDK's print function, when the SDK's
// error switch is on.
#pragma once

#include "base/site.h"

/// Passes `status` on, and prints it with the function and line of `site` when it is negative.
int noted_profile_error(int status, Site site = Site::here());
