// The stack protector's canary of a Windows program, drawn before its runtime's own constructor
// runs. libssp draws it with CryptAcquireContext and CryptGenRandom, which load the RSA
// provider, bcrypt and crypt32 and read their registry keys: under Wine some 8 ms and half a
// megabyte at every start, for eight bytes. It keeps a canary it finds drawn; RtlGenRandom
// draws from the same system generator without any of them. Linked into a program through the
// zerelvo_stack_guard object library (packaging/hardening.cmake); without the stack protector
// (an unoptimised build) there is no canary and nothing to draw.

#if defined(__SSP__) || defined(__SSP_STRONG__) || defined(__SSP_ALL__)

#include <windows.h>

#include <ntsecapi.h> // RtlGenRandom

extern "C" void* __stack_chk_guard; // libssp's

namespace {

// Before every constructor of the default priority, libssp's among them, and itself without a
// canary: it changes the one it would be checked against.
__attribute__((constructor(101), no_stack_protector)) void drawStackGuard()
{
    void* guard = nullptr;
    if (RtlGenRandom(&guard, sizeof guard) && guard)
        __stack_chk_guard = guard;
}

} // namespace

#endif
