/*
 * Hands out the installed override, or else a static object that answers with an empty string; an
 * override must outlive its use.
 */
#include "platform/FolderUnderCursor.h"

namespace {

class X11FolderUnderCursor : public FolderUnderCursor
{
public:
    QString folder() const override { return QString(); }
};

FolderUnderCursor *g_override = nullptr;

} // namespace

FolderUnderCursor *FolderUnderCursor::instance()
{
    static X11FolderUnderCursor desktop;
    return g_override ? g_override : &desktop;
}

void FolderUnderCursor::setInstance(FolderUnderCursor *source)
{
    g_override = source;
}
