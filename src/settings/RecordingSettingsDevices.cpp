// The microphone and camera tests of the recording page: the likely microphone found among the
// sound server's inputs and recorded for 2 s, the cameras listed without the auxiliary and
// virtual ones, and one frame of the chosen camera shown.

#include "settings/RecordingSettingsWidget.h"

#include "platform/ChildProcessLifetime.h"
#include "platform/MicrophoneSources.h"
#include "platform/PrivateTempDir.h"
#include "settings/MicrophoneChoice.h"
#include "ui/theme/ThemeManager.h"

#include <QCamera>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

namespace {

// Guards s_cameraLister, which setCameraLister replaces and cameraDevices reads.
QMutex s_cameraListerMutex;
std::function<QList<RecordingSettingsWidget::CameraDevice>()> s_cameraLister;

// Returns the list of the installed lister, or Qt's video inputs when none is set. The lister runs
// with the mutex held, and the mutex is not recursive, so a lister must not call setCameraLister.
QList<RecordingSettingsWidget::CameraDevice> cameraDevices()
{
    {
        QMutexLocker lock(&s_cameraListerMutex);
        if (s_cameraLister)
            return s_cameraLister();
    }
    QList<RecordingSettingsWidget::CameraDevice> devices;
    for (const QCameraDevice &device : QMediaDevices::videoInputs())
        devices.append({device.description(), device.id()});
    return devices;
}

// Clears a flag when the action that set it ends, whichever way.
struct BusyGuard
{
    // Guards must not be nested on one flag: the inner one would clear it while the outer action
    // still runs. The callers therefore test the flag before they create a guard.
    explicit BusyGuard(bool *flag) : m_flag(flag) { *m_flag = true; }
    ~BusyGuard() { *m_flag = false; }
    bool *m_flag;
};

} // namespace

// Replaces the camera list that detectCameras uses; an empty function brings back Qt's own list.
// previewCamera asks Qt directly and is not affected.
void RecordingSettingsWidget::setCameraLister(std::function<QList<CameraDevice>()> lister)
{
    QMutexLocker lock(&s_cameraListerMutex);
    s_cameraLister = std::move(lister);
}

// Fills the microphone only when it returns true. On false the status label already tells the
// reason, so the callers simply return.
bool RecordingSettingsWidget::findMicrophone(Microphone *microphone)
{
    ThemeManager *theme = ThemeManager::instance();
    // The sound server's inputs without the monitors of its outputs (what "Stereo Mix" is).
    const QList<MicrophoneSources::Source> sources = MicrophoneSources::instance()->microphones();
    // The names are in the order of the sources, so the chosen index is valid for both lists.
    QStringList names;
    for (const MicrophoneSources::Source &source : sources)
        names << source.description;
    const MicrophoneChoice choice = chooseMicrophone(names);
    if (choice.outcome == MicrophoneChoice::Outcome::PermissionDenied) {
        setMicStatus(tr("❌ 麦克风权限未开启，请在系统设置中允许"), theme->dangerColor());
        return false;
    }
    if (choice.outcome == MicrophoneChoice::Outcome::NoDevice) {
        setMicStatus(tr("❌ 未检测到麦克风设备"), theme->dangerColor());
        return false;
    }
    microphone->name = sources.at(choice.index).description;
    microphone->source = sources.at(choice.index).id;
    return true;
}

void RecordingSettingsWidget::detectMicrophone()
{
    // processEvents below can deliver another click while this runs; the busy flag makes that
    // second call return at once.
    if (!m_micStatusLabel || m_busy)
        return;
    BusyGuard busy(&m_busy);
    m_micTestButton->hide();
    m_micPlayButton->hide();
    setMicStatus(tr("🔍 正在检测麦克风..."), ThemeManager::instance()->primaryColor());
    // Lets the status text be painted before the lookup holds up the event loop.
    QCoreApplication::processEvents();
    Microphone microphone;
    if (!findMicrophone(&microphone))
        return;
    setMicStatus(tr("✅ 已检测到：%1").arg(microphone.name), ThemeManager::instance()->successColor());
    m_micTestButton->show();
}

void RecordingSettingsWidget::testMicrophoneRecording()
{
    // The test button is shown by a successful detectMicrophone, so a hidden button means no
    // microphone has been found yet.
    if (!m_micStatusLabel || m_micTestButton->isHidden() || m_busy)
        return;
    BusyGuard busy(&m_busy);
    ThemeManager *theme = ThemeManager::instance();
    setMicStatus(tr("🎙️ 正在录音测试..."), theme->primaryColor());
    QCoreApplication::processEvents();
    // The microphone is looked up again, because the inputs may have changed since the detection.
    Microphone microphone;
    if (!findMicrophone(&microphone))
        return;
    // Only a listed source reaches ffmpeg, and never one that it would read as an option.
    if (microphone.source.isEmpty() || microphone.source.startsWith(QLatin1Char('-'))) {
        qWarning() << "[RecordingSettings] Refused microphone source name:" << microphone.source;
        setMicStatus(tr("❌ 录音测试启动失败"), theme->dangerColor());
        return;
    }

    const QString file = PrivateTempDir::filePath(QStringLiteral("Skarbo_mic_test.wav"));
    if (file.isEmpty()) {
        qWarning().noquote() << "[RecordingSettings] No temporary folder for the microphone test:" << PrivateTempDir::unavailableReason();
        setMicStatus(tr("❌ 录音测试启动失败"), theme->dangerColor());
        return;
    }
    // A recording left from an earlier test would otherwise pass the size check below even if
    // ffmpeg wrote nothing this time.
    QFile::remove(file);
    QProcess process;
    // ffmpeg writes its messages to standard error; merging the channels lets readAll below return
    // them for the permission check.
    process.setProcessChannelMode(QProcess::MergedChannels);
    ChildProcessLifetime::endWithParent(process);
    // Records 2 s in stereo at 44100 Hz. With -y ffmpeg overwrites an existing file instead of
    // asking, a question nobody could answer here.
    process.start(findFFmpeg(QStringLiteral("ffmpeg")),
                  {QStringLiteral("-f"), QStringLiteral("pulse"), QStringLiteral("-i"), microphone.source,
                   QStringLiteral("-t"), QStringLiteral("2"), QStringLiteral("-ac"), QStringLiteral("2"),
                   QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-y"), file});
    if (!process.waitForStarted(1500)) {
        setMicStatus(tr("❌ 录音测试启动失败"), theme->dangerColor());
        return;
    }
    // A 2 s recording through the sound server's input took up to 7.8 s on a busy machine (the
    // input opens slowly), so the wait is longer than the recording needs on an idle one.
    if (!process.waitForFinished(12000)) {
        // Waits up to a second for the killed process to end, so that the QProcess is not
        // destroyed while its program still runs.
        process.kill();
        process.waitForFinished(1000);
        setMicStatus(tr("❌ 录音测试超时"), theme->dangerColor());
        return;
    }
    // Checked before the file, so that a refusal gets its own message instead of the general one
    // for a silent or failed recording.
    if (reportsPermissionDenied(QString::fromUtf8(process.readAll()))) {
        setMicStatus(tr("❌ 麦克风权限未开启，请在系统设置中允许"), theme->dangerColor());
        return;
    }
    // The file decides, not the exit code.
    const QFileInfo recorded(file);
    // The limit separates a real recording from a file with little more than a header: 2 s of
    // 16-bit stereo at 44100 Hz is about 352800 bytes, far above 4096.
    if (recorded.exists() && recorded.size() > 4096) {
        setMicStatus(tr("✅ 录音正常"), theme->successColor());
        // The path is kept, and the play button shown, for a recording that passed the check.
        m_micTestFile = file;
        m_micPlayButton->show();
    } else {
        setMicStatus(tr("⚠️ 录音无声或失败"), theme->warningColor());
        m_micTestFile.clear();
        m_micPlayButton->hide();
    }
}

void RecordingSettingsWidget::detectCameras()
{
    if (m_busy)
        return;
    BusyGuard busy(&m_busy);
    ThemeManager *theme = ThemeManager::instance();
    const QString style = QStringLiteral("color: %1; font-size: 12px; background: transparent;");
    m_cameraStatusLabel->setText(tr("🔍 正在检测..."));
    m_cameraStatusLabel->setStyleSheet(style.arg(theme->primaryColor().name()));
    QCoreApplication::processEvents();

    QList<CameraDevice> devices;
    // Tries up to three times, stopping at the first list that is not empty. Each empty try is
    // followed by a 200 ms pause, so finding no camera costs at least 600 ms, during which the
    // window does not respond.
    for (int attempt = 0; attempt < 3; ++attempt) {
        devices = cameraDevices();
        if (!devices.isEmpty())
            break;
        QThread::msleep(200);
    }
    m_cameraCombo->clear();
    // The first entry carries an empty id, which previewCamera takes as no camera chosen. It is
    // also the entry selected after each detection.
    m_cameraCombo->addItem(tr("不使用摄像头"), QString());
    for (const CameraDevice &device : devices) {
        if (device.description.contains(QLatin1String("auxiliary"), Qt::CaseInsensitive) ||
            device.description.contains(QLatin1String("virtual"), Qt::CaseInsensitive))
            continue;
        // The id is kept as text decoded from UTF-8; previewCamera encodes it back to UTF-8 to
        // compare it with the device ids.
        m_cameraCombo->addItem(device.description, QString::fromUtf8(device.id));
    }
    m_cameraCombo->setCurrentIndex(0);
    m_camerasListed = true;
    const int count = int(devices.size());
    if (count > 0) {
        m_cameraStatusLabel->setText(tr("✅ 检测到 %1 个摄像头").arg(count));
        m_cameraStatusLabel->setStyleSheet(style.arg(theme->successColor().name()));
    } else {
        m_cameraStatusLabel->setText(tr("❌ 未检测到摄像头"));
        m_cameraStatusLabel->setStyleSheet(style.arg(theme->dangerColor().name()));
    }
    m_previewCameraButton->setEnabled(count > 0);
    m_cameraCombo->setEnabled(true);
}

void RecordingSettingsWidget::previewCamera()
{
    if (m_busy)
        return;
    const QString id = m_cameraCombo->currentData().toString();
    const QString name = m_cameraCombo->currentText();
    // Returns before the busy flag is set, since nothing has been started yet.
    if (id.isEmpty()) {
        QMessageBox::warning(this, tr("预览失败"), tr("请先选择一个摄像头设备"), QMessageBox::Ok);
        return;
    }
    BusyGuard busy(&m_busy);
    ThemeManager *theme = ThemeManager::instance();
    const QString boldStyle = QStringLiteral("color: %1; font-size: 12px; font-weight: bold; background: transparent;");
    m_cameraStatusLabel->setText(tr("🔍 正在预览..."));
    m_cameraStatusLabel->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;").arg(theme->primaryColor().name()));
    QCoreApplication::processEvents();

    // The chosen camera, or the first one when it is gone.
    QCameraDevice chosen;
    // The first device is held as a fallback while the search goes on. With cameras A, B and C,
    // the id of B first gives A and then B, while an id that matches none leaves A.
    for (const QCameraDevice &device : QMediaDevices::videoInputs()) {
        if (chosen.isNull())
            chosen = device;
        if (device.id() == id.toUtf8()) {
            chosen = device;
            break;
        }
    }
    // Still null only when Qt lists no video input at all.
    if (chosen.isNull()) {
        QMessageBox::critical(this, tr("摄像头测试失败"),
                              tr("无法启动摄像头！\n\n可能原因：\n1. 摄像头被其他程序占用\n2. 摄像头权限不足\n3. "
                                 "摄像头驱动异常"),
                              QMessageBox::Ok);
        m_cameraStatusLabel->setText(tr("❌ 摄像头启动失败"));
        m_cameraStatusLabel->setStyleSheet(boldStyle.arg(theme->dangerColor().name()));
        return;
    }
    // Declared outside the block below, because the sink's handler writes to it and the image is
    // needed after the camera objects are gone.
    QImage frame;
    {
        QCamera camera(chosen);
        QMediaCaptureSession session;
        QVideoSink sink;
        session.setCamera(&camera);
        session.setVideoSink(&sink);
        // Keeps the first frame that converts to an image and ignores later ones. A frame whose
        // conversion fails leaves the image null, so the next one is tried.
        connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&frame](const QVideoFrame &f) {
            if (frame.isNull())
                frame = f.toImage();
        });
        camera.start();
        qDebug() << "[RecordingSettings] Waiting for first frame...";
        QElapsedTimer waited;
        waited.start();
        // Frames are delivered while events are processed, so a plain sleep would never see one.
        // The loop handles events and sleeps 50 ms in turn until a frame arrives or 2 s have
        // passed.
        while (frame.isNull() && waited.elapsed() < 2000) {
            QCoreApplication::processEvents();
            if (frame.isNull())
                QThread::msleep(50);
        }
        // The camera is stopped, and released at the end of this block, before any message or
        // dialog is shown, so it is not held while the user reads.
        camera.stop();
    }
    if (frame.isNull()) {
        QMessageBox::warning(this, tr("预览失败"), tr("无法获取摄像头图像帧！\n\n请检查摄像头是否正常工作。"),
                             QMessageBox::Ok);
        m_cameraStatusLabel->setText(tr("❌ 预览失败"));
        m_cameraStatusLabel->setStyleSheet(boldStyle.arg(theme->dangerColor().name()));
        return;
    }

    m_cameraStatusLabel->setText(tr("✅ 预览成功"));
    m_cameraStatusLabel->setStyleSheet(boldStyle.arg(theme->successColor().name()));
    // The dialog lives on the stack and exec returns once it is closed. The busy flag stays set
    // until then, so the other tests do nothing while the preview is open.
    QDialog dialog(this, Qt::Dialog | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(tr("📹 摄像头预览"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *image = new QLabel;
    image->setFixedSize(320, 240);
    image->setAlignment(Qt::AlignCenter);
    image->setStyleSheet(
        QStringLiteral("border: 2px solid %1; background-color: black;").arg(theme->primaryColor().name()));
    // The picture is fitted into the box without distortion: a 1280 x 720 frame becomes 320 x 180,
    // centred on the black background. The text below gives the size of the original frame.
    image->setPixmap(QPixmap::fromImage(frame.scaled(320, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    auto *info = new QLabel(tr("✅ 摄像头工作正常\n📷 %1\n📐 分辨率：%2 x %3")
                                .arg(name)
                                .arg(frame.width())
                                .arg(frame.height()));
    info->setAlignment(Qt::AlignCenter);
    info->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; background: transparent;")
                            .arg(theme->successColor().name()));
    auto *close = new QPushButton(tr("关闭"));
    close->setFixedHeight(32);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    // Adding the widgets to the layout makes the dialog their parent, so they are destroyed with
    // it.
    layout->addWidget(image);
    layout->addWidget(info);
    layout->addWidget(close);
    dialog.exec();
}
