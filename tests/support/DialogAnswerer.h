#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace skarbo::test {

// What a modal dialog showed before it was answered.
struct SeenDialog
{
    bool shown = false;
    QString title;
    QString text;
    QString informativeText;
    QStringList buttons;
    QString checkBoxText;
    QString proposedPath; // file dialogs: the path the dialog proposed
    QString selectedFilter;
};

// Answers modal dialogs that a test triggers, as a user would: the next message box by the text
// of one of its buttons (optionally ticking its check box), the next file dialog with a path
// typed into its name field (an empty path cancels it). Each answer polls for its dialog and
// answers it once; what the dialog showed lands in `seen`. `then` runs as the dialog is answered,
// just before the answer (which may open the next dialog in a nested loop): it can wait for the
// dialog that the answer brings, so that dialogs are answered in turn.
class DialogAnswerer
{
public:
    static void answerMessageBox(const QString &buttonText, SeenDialog *seen = nullptr, bool tickCheckBox = false,
                                 std::function<void()> then = {})
    {
        poll([=](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            if (seen) {
                seen->shown = true;
                seen->title = box->windowTitle();
                seen->text = box->text();
                seen->informativeText = box->informativeText();
                seen->buttons.clear();
                for (QAbstractButton *b : box->buttons())
                    seen->buttons << b->text();
                seen->checkBoxText = box->checkBox() ? box->checkBox()->text() : QString();
            }
            if (tickCheckBox && box->checkBox())
                box->checkBox()->setChecked(true);
            QAbstractButton *target = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                if (b->text().remove(QLatin1Char('&')) == buttonText)
                    target = b;
            }
            if (then)
                then();
            if (target)
                target->click();
            else
                box->reject();
            return true;
        });
    }

    static void answerFileDialog(const QString &path, SeenDialog *seen = nullptr, std::function<void()> then = {})
    {
        poll([=](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            if (seen) {
                seen->shown = true;
                seen->title = dialog->windowTitle();
                seen->proposedPath = dialog->selectedFiles().value(0);
                seen->selectedFilter = dialog->selectedNameFilter();
            }
            if (then)
                then();
            if (path.isEmpty()) {
                dialog->reject();
                return true;
            }
            if (auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                nameEdit->setText(path);
            else
                dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
            return true;
        });
    }

    // Drops every answer still waiting for its dialog (a dialog that never came).
    static void cancelPending()
    {
        for (const QPointer<QTimer> &timer : pending())
            delete timer.data();
        pending().clear();
    }

private:
    static QList<QPointer<QTimer>> &pending()
    {
        static QList<QPointer<QTimer>> timers;
        return timers;
    }

    template <typename Handler>
    static void poll(Handler handler)
    {
        auto *timer = new QTimer;
        pending().append(timer);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, handler] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && handler(modal))
                timer->deleteLater();
        });
        timer->start();
    }
};

} // namespace skarbo::test
