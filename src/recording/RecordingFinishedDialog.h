#pragma once

#include <QDialog>

// "录制完成": where the recording was saved, with buttons to open it (and put it on the
// clipboard), edit it in the video editor (not for GIFs) and show it in its folder. Each
// button does its work and then accepts the dialog; the dialog deletes itself when closed
// and places itself near the bottom-right corner of the primary screen when shown.
class RecordingFinishedDialog : public QDialog
{
    Q_OBJECT
public:
    // `headline` adds the "🎬 视频录制完成！" line of the full-screen road.
    RecordingFinishedDialog(const QString &savedPath, bool gif, bool headline, QWidget *parent = nullptr);

    QString savedPath() const { return m_savedPath; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openRecordedFile();
    void openRecordedFolder();
    void editRecordedVideo();

    QString m_savedPath;
    bool m_gif;
};
