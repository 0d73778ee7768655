#include "chip/mirror.h"

#include "chip/gate.h"

int ctc_mirror_add_session(ctc_mirror_dest_t* mirror)
{
    return chip::call([&] { return chip::mirror_sessions.set({mirror->type, mirror->session_id}, *mirror); });
}

int ctc_mirror_remove_session(ctc_mirror_dest_t* mirror)
{
    return chip::call([&] { return chip::mirror_sessions.remove({mirror->type, mirror->session_id}); });
}
