/*
 * Keeps optimised model files on disk, one file per model name and key, in a folder that the whole
 * process shares. The key is a hash of the model file's path, size and times together with the
 * runtime version, the processor's features and the rewrite version, so a change in any of them
 * leads to another file name. A caller makes a key, looks for an entry with it, and on a miss
 * stores new bytes under the same key, which also clears out the model's other entries. The folder
 * setting is the only state kept in memory that can change, and a mutex guards it.
 */
#include "ocr/OptimisedModelCache.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace optimisedmodels {

namespace {

// Bump when the rewrite of the optimised model changes what it writes.
constexpr const char *kRewriteVersion = "blocked-hardswish-1";
// The cleanup after a store matches this ending too, so files saved under another suffix would
// stay behind.
constexpr const char *kSuffix = ".onnx";

std::mutex g_mutex;
std::string g_folder;

// Each step depends on the hash so far, so the same values in another order give another result in
// general.
uint64_t mix(uint64_t h, uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdULL;
    return h ^ (h >> 33);
}

// Takes eight bytes at a time, then the rest padded with zeros: 11 bytes make one word and a tail
// of three. The length goes in last because the padding alone would not tell "abc" from "abc"
// followed by a zero byte.
uint64_t hashBytes(uint64_t h, const std::string &bytes)
{
    const size_t words = bytes.size() / 8;
    for (size_t i = 0; i < words; ++i) {
        uint64_t v = 0;
        std::memcpy(&v, bytes.data() + i * 8, 8);
        h = mix(h, v);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + words * 8, bytes.size() - words * 8);
    return mix(mix(h, tail), bytes.size());
}

// The processor's model and feature flags, which decide the runtime's kernels and layouts.
std::string processorFeatures()
{
    std::ifstream in("/proc/cpuinfo");
    std::string line, model, flags;
    // The file repeats these lines for each logical processor; the first of each is enough.
    while (std::getline(in, line) && (model.empty() || flags.empty())) {
        if (model.empty() && line.rfind("model name", 0) == 0)
            model = line;
        else if (flags.empty() && line.rfind("flags", 0) == 0)
            flags = line;
    }
    return model + '\n' + flags;
}

std::string entryPath(const std::string &folder, const std::string &name, const std::string &key)
{
    return folder + '/' + name + '-' + key + kSuffix;
}

} // namespace

void setFolder(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folder = folder;
}

std::string folder()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_folder;
}

std::string key(const std::string &modelPath, const std::string &runtimeVersion)
{
    // Read once per process, on the first call.
    static const std::string features = processorFeatures();
    struct stat st;
    if (::stat(modelPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::string();
    uint64_t h = hashBytes(0x5ca1ab1eULL, modelPath);
    h = mix(h, uint64_t(st.st_size));
    h = mix(h, uint64_t(st.st_mtim.tv_sec));
    h = mix(h, uint64_t(st.st_mtim.tv_nsec));
    h = hashBytes(h, runtimeVersion);
    h = hashBytes(h, features);
    h = hashBytes(h, kRewriteVersion);
    // Sixteen digits and the terminator. The zero padding keeps the length fixed, which the
    // cleanup of older entries counts on.
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::string entry(const std::string &name, const std::string &key)
{
    const std::string dir = folder();
    if (dir.empty() || key.empty())
        return std::string();
    const std::string path = entryPath(dir, name, key);
    struct stat st;
    // An empty file counts as no entry.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 ? path : std::string();
}

bool write(const std::string &name, const std::string &key, const std::string &bytes)
{
    const std::string dir = folder();
    if (dir.empty() || bytes.empty())
        return false;
    ::mkdir(dir.c_str(), 0700);
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces the entry in one step.
    std::string temporary = dir + "/." + name + "-XXXXXX";
    const int fd = ::mkstemp(&temporary[0]);
    if (fd < 0)
        return false;
    size_t written = 0;
    while (written < bytes.size()) {
        // One call may take only part of the bytes, hence the loop. The leading colons pick the
        // system call over this namespace's own function.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    // Synced before the rename, so that the final name is not given to data that has yet to reach
    // the disk.
    const bool complete = written == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    const std::string path = entryPath(dir, name, key);
    if (!complete || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The model's older entries (other models, other runtimes or processors) go.
    const std::string prefix = name + '-';
    if (DIR *d = ::opendir(dir.c_str())) {
        while (const dirent *e = ::readdir(d)) {
            const std::string file = e->d_name;
            // The exact length protects models whose names merely start alike: for "det", the file
            // "det-small-" plus 16 digits and suffix has the prefix but is six characters too
            // long.
            if (file.rfind(prefix, 0) == 0 && file.size() == prefix.size() + 16 + std::strlen(kSuffix) &&
                file.compare(file.size() - std::strlen(kSuffix), std::string::npos, kSuffix) == 0 &&
                dir + '/' + file != path)
                ::unlink((dir + '/' + file).c_str());
        }
        ::closedir(d);
    }
    return true;
}

void remove(const std::string &name, const std::string &key)
{
    const std::string dir = folder();
    if (!dir.empty())
        ::unlink(entryPath(dir, name, key).c_str());
}

std::string scratchFile()
{
    std::string dir = folder();
    if (!dir.empty())
        ::mkdir(dir.c_str(), 0700);
    struct stat st;
    // Also falls back when the folder is set but could not be made or is no directory.
    if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        const char *tmp = std::getenv("TMPDIR");
        dir = tmp && *tmp ? tmp : "/tmp";
    }
    std::string path = dir + "/.optimised-XXXXXX";
    // Creates the file, so the name is taken at once; it stays on disk after the close, and
    // removing it is up to the caller.
    const int fd = ::mkstemp(&path[0]);
    if (fd < 0)
        return std::string();
    ::close(fd);
    return path;
}

} // namespace optimisedmodels
