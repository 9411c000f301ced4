#pragma once

// Answers the modal message boxes that the code under test opens: every box is recorded as
// "title|text" and answered with the chosen button, from the event loop (never re-entrantly).

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace skarbo::test {

class MessageBoxAnswerer
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : m_answer(answer)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // Called with any other modal widget that shows up (a dialog of the code under test).
    void setOtherModalHandler(std::function<void(QWidget *)> handler) { m_other = std::move(handler); }
    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    // Answers with the button of this text instead, where a box has one.
    void setAnswerText(const QString &text) { m_answerText = text; }

    QStringList seen;
    // The texts of each box's buttons, box by box.
    QList<QStringList> buttons;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_handled)
            return;
        m_handled = modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            QStringList texts;
            QAbstractButton *button = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                texts << b->text();
                if (!m_answerText.isEmpty() && b->text() == m_answerText)
                    button = b;
            }
            buttons << texts;
            if (!button)
                button = box->button(m_answer);
            if (!button)
                button = box->defaultButton() ? static_cast<QAbstractButton *>(box->defaultButton())
                                              : box->buttons().value(0);
            if (button)
                QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
            return;
        }
        if (m_other)
            m_other(modal);
    }

    QTimer m_timer;
    QMessageBox::StandardButton m_answer;
    QString m_answerText;
    QPointer<QWidget> m_handled;
    std::function<void(QWidget *)> m_other;
};

} // namespace skarbo::test
