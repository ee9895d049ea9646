// SPDX-License-Identifier: GPL-3.0-or-later
#include "kernel_faults.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

template <std::size_t N> void install(sock_filter (&filter)[N])
{
    const sock_fprog program = {static_cast<unsigned short>(N), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        ::_exit(2);
}

constexpr unsigned refusal(int err)
{
    return SECCOMP_RET_ERRNO | (unsigned(err) & SECCOMP_RET_DATA);
}

} // namespace

void failSyncs(int err)
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fsync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, refusal(err)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    install(filter);
}

void refuseNamelessFiles()
{
    // The flags are openat's third argument; their low word holds O_TMPFILE.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, unsigned(O_TMPFILE)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(O_TMPFILE), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, refusal(EOPNOTSUPP)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    install(filter);
}
