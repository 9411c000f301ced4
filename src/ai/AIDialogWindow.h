#pragma once

#include "ai/ConversationView.h"
#include "ai/StreamLineBuffer.h"
#include "config/AIServiceConfig.h"

#include <QJsonArray>
#include <QList>
#include <QMetaObject>
#include <QNetworkReply>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QComboBox;
class QNetworkAccessManager;
class QPushButton;
class QSplitter;
class QTextEdit;
class SkarboAIService;

// The chat window about one capture: questions about the image go to the maker's vision or
// language model or to one of the user's own multimodal services; reasoning and answers
// stream into a conversation view. Prompt templates are kept in the configuration.
class AIDialogWindow : public QWidget
{
    Q_OBJECT
public:
    struct ModelOption
    {
        QString displayName;
        QString serviceId;
        bool supportsVision = false;
        bool isSkarboAI = false;
        LLMServiceConfig config;
    };

    AIDialogWindow(const QPixmap &image, const QRect &captureArea, QWidget *parent = nullptr);
    ~AIDialogWindow() override;

    QList<ModelOption> modelOptions() const { return m_models; }
    // One message of the conversation: "user" or "assistant", and its text.
    struct Message
    {
        QString role;
        QString content;
    };
    // The conversation record as the services receive it: [{"role": …, "content": …}, …].
    QJsonArray conversation() const;
    bool isBusy() const { return m_busy; }

    // The window's place beside the capture, inside the available area.
    static QPoint placementBesideCapture(const QRect &capture, const QSize &windowSize, const QRect &available);
    // The failure text of a user service's error event message.
    static QString streamFailureText(const QString &message);
    // The failure text of a user service's failed reply.
    static QString replyFailureText(int status, QNetworkReply::NetworkError error, const QByteArray &body);
    // The request body sent to a user's service.
    static QJsonObject customRequestBody(const QString &question, const QString &image, const QString &history,
                                         const QString &model, bool thinking);
    // A template as the combo box shows it: at most 50 characters.
    static QString templateLabel(const QString &text);

signals:
    void windowClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onModelSelectorChanged(int index);
    void onSendClicked();
    void onClearClicked();
    void onStopClicked();
    void onNewChatClicked();
    void onTemplateSelected(int index);
    void onSaveTemplateClicked();
    void onManageTemplatesClicked();
    void onCopyReplyClicked();
    void onVisionDialogReasoning(const QString &reasoning);
    void onVisionDialogAnswer(const QString &answer);
    void onVisionDialogCompleted(const QString &fullReasoning, const QString &fullAnswer);
    void onVisionDialogFailed(const QString &error);
    void onCustomStreamDataReceived();
    void onCustomRequestFinished();
    void onReplyContextMenu(const QPoint &pos);
    void updateTheme();

private:
    friend class AIDialogWindowTest;
    friend class AIDialogWindowBench;

    void setupUI();
    void loadAvailableModels();
    void loadPromptTemplates();
    void savePromptToHistory(const QString &text);
    void showScreenshotPreview();
    void sendMessage(const QString &question);
    static QString currentKey(const LLMServiceConfig &service);
    void callCustomVisionApi(const QString &question, const QString &image, const QString &history,
                             const LLMServiceConfig &service);
    // False when the line was an error event, which ends the request.
    bool handleCustomStreamLine(const QByteArray &line);
    // A reply that sent more than a stream may: abandoned and shown as a failure.
    void failOverflowedCustomReply();
    // Takes the current reply (finished, or broken off) and shows its answer or its failure.
    void endCustomRequest();
    bool loadUserPreferredPosition();
    void positionNearCaptureArea();
    void moveByProgram(const QPoint &position);
    void restoreSplitRatio();
    void storeSplitRatio();
    void setIdle();
    // Removes the last message when it is a question (one that failed or was stopped); true then.
    bool removeUnansweredQuestion(QString *question = nullptr);
    // Abandons this window's own request in flight, if any; never another window's.
    void abandonOwnRequest();
    void connectServiceRequest();
    void disconnectServiceRequest();
    void abortCustomReply();

    // What the view shows, so that a streamed piece or a question is added to its end.
    enum ViewState {
        ViewOther,        // the preview, a failure or a stopped answer
        ViewConversation, // the stored conversation
        ViewReasoning,    // the conversation and the reasoning so far
        ViewAnswer        // the conversation, the reasoning if any and the answer so far
    };

    // The stored conversation as the view's bubbles, one per message.
    QList<ConversationView::Part> conversationParts() const;
    ConversationView::Part reasoningPart() const;
    ConversationView::Part answerPart() const;
    void showHtml(const QString &html, bool scrollToEnd);
    void showParts(const QList<ConversationView::Part> &parts, ViewState state);
    // Stores the answer and shows the conversation with it.
    void appendAnswerToConversation(const QString &answer);

    QPixmap m_image;
    QString m_imagePayload;
    QImage m_thumbnail;
    QRect m_captureArea;
    // Kept as plain texts (a JSON array copies and converts every text it holds, which a very
    // long answer makes slow); turned into JSON when sent.
    QList<Message> m_conversation;

    QSplitter *m_splitter = nullptr;
    QComboBox *m_modelSelector = nullptr;
    QComboBox *m_templateCombo = nullptr;
    QPushButton *m_manageTemplatesButton = nullptr;
    QPushButton *m_saveTemplateButton = nullptr;
    QTextEdit *m_inputEdit = nullptr;
    QPushButton *m_sendButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_newChatButton = nullptr;
    QPushButton *m_thinkingToggle = nullptr;
    ConversationView *m_replyView = nullptr;

    bool m_busy = false;
    QString m_answerSoFar;
    QString m_reasoningSoFar;
    bool m_imageSentToVision = false;
    bool m_imageSentToText = false;
    QList<ModelOption> m_models;
    ViewState m_viewState = ViewOther;

    QNetworkAccessManager *m_networkManager = nullptr;
    StreamLineBuffer m_lineBuffer;
    QNetworkReply *m_currentReply = nullptr;

    SkarboAIService *m_service = nullptr;
    // The request of the maker's service that this window started and still waits for.
    quint64 m_serviceRequestId = 0;
    QList<QMetaObject::Connection> m_serviceConnections;

    bool m_constructing = false;
    bool m_userMoved = false;
    QPoint m_programPosition; // where the program last put the window
};
