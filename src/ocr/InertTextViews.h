#pragma once

#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

// Text views for HTML that came from outside: they fetch no resource it names (no image,
// no style sheet, local or remote), so a reply can't make the program read a file. The
// document itself must refuse too: on its own it would open local files.
class InertTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

class InertTextBrowser : public QTextBrowser
{
public:
    explicit InertTextBrowser(QWidget *parent = nullptr) : QTextBrowser(parent)
    {
        setDocument(new InertTextDocument(this));
    }
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};
