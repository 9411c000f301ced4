#pragma once

#include <QLabel>
#include <QString>

// A one-line label for a file name: a name too long for the label is shortened in the middle
// ("Skarbo_2026…_0001.png"), so that its start and its suffix stay readable. A fixed prefix
// (a symbol) stays whole, and the tool tip holds the whole name.
class MiddleElidedLabel : public QLabel
{
    Q_OBJECT
public:
    MiddleElidedLabel(const QString &prefix, const QString &name, QWidget *parent = nullptr);

    QString fullText() const { return m_prefix + m_name; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();

    QString m_prefix;
    QString m_name;
};
