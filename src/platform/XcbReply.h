#pragma once

// Owns a reply (or error) that xcb allocated, freeing it at the end of the scope. Included by
// the X11 sources of this folder only.

#include <cstdlib>

template <typename T>
struct ReplyPtr
{
    T *p = nullptr;
    explicit ReplyPtr(T *reply) : p(reply) {}
    ~ReplyPtr() { std::free(p); }
    ReplyPtr(const ReplyPtr &) = delete;
    ReplyPtr &operator=(const ReplyPtr &) = delete;
    T *operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};
