#pragma once

#include <QImage>
#include <QTextBrowser>

// The AI dialog's conversation view. The capture's thumbnail is served from memory under
// thumbnailUrl(), so that the view, rebuilt for every streamed piece, never decodes it again.
class ConversationView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit ConversationView(QWidget *parent = nullptr) : QTextBrowser(parent) {}

    void setThumbnail(const QImage &thumbnail) { m_thumbnail = thumbnail; }
    static QString thumbnailUrl() { return QStringLiteral("skarbo-thumbnail:capture"); }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::ImageResource && name.toString() == thumbnailUrl())
            return m_thumbnail;
        return QTextBrowser::loadResource(type, name);
    }

private:
    QImage m_thumbnail;
};
