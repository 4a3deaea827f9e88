/*
 * Writes through POSIX calls, keeps the first error while still closing the descriptor, and
 * returns its text at the end.
 */
#include "engine/core/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

std::string writeOutputFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    int err = 0;
    for (size_t done = 0; done < bytes.size() && !err;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // After a short write the loop sends the rest; EINTR changes nothing, so the call is
        // repeated.
        if (n > 0) done += size_t(n);
        else if (n == 0) err = EIO;
        else if (errno != EINTR) err = errno;
    }
    struct stat st {};
    // Needs the open fd; keeps a device from being unlinked below.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // A file system may report a failed write only when the file is closed.
    if (::close(fd) != 0 && !err) err = errno;
    if (!err) return "";
    if (regular) ::unlink(path.c_str());
    return std::strerror(err);
}

}  // namespace eng
