/*
 * Lets a caller print a failure and return its code in one expression; zero and positive codes
 * print nothing.
 */
#include "profile/error.h"

#include <ctc/sal.h>

int noted_profile_error(int status, Site site)
{
    if (status < 0 && g_error_on != 0) {
        ctc_sal_print_func("Error Happened!! Fun:%s()  Line:%d ret:%d\n", site.function, site.line, status);
    }
    return status;
}
