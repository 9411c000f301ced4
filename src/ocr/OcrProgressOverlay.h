#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

// The busy indicator over the capture area while a recognition runs: the area slightly
// darkened, and a small card with a turning spinner, the creator's message and an
// indeterminate bar. Escape cancels; the creator closes it when the outcome arrives.
class OcrProgressOverlay : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int rotationAngle READ rotationAngle WRITE setRotationAngle)
public:
    OcrProgressOverlay(const QPixmap &pixmap, const QRect &captureRect, const QString &message,
                       QWidget *parent = nullptr);
    ~OcrProgressOverlay() override;

    int rotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(int angle);
    QString spinnerText() const;

    // The overlay's rectangle: the capture area, at least 200 x 100 around its centre,
    // moved inside the available area (left and top edges win).
    static QRect overlayGeometry(const QRect &captureRect, const QRect &available);

signals:
    void cancelled();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void advanceSpinner();

private:
    void setupUi();
    // What the overlay paints: the darkened area (or the capture in it) and the card.
    QRegion paintedRegion() const;

    QRect m_captureRect;
    QString m_message;
    QPixmap m_capture; // painted under the darkening when the overlay cannot be translucent
    QWidget *m_card = nullptr;
    QLabel *m_spinnerLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QTimer *m_spinnerTimer = nullptr;
    int m_rotationAngle = 0;
};
