#include "platform/InstanceChannel.h"

#include "platform/PrivateTempDir.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace InstanceChannel {

namespace {

bool isPrivateRuntimeFolder(const QByteArray &path)
{
    if (!path.startsWith('/'))
        return false;
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0;
}

} // namespace

QString folder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (isPrivateRuntimeFolder(runtime))
        return QFile::decodeName(runtime);
    return PrivateTempDir::path();
}

QString lockPath()
{
    return folder() + QStringLiteral("/Skarbo.lock");
}

QString serverName()
{
    return folder() + QStringLiteral("/SkarboInstance");
}

} // namespace InstanceChannel
