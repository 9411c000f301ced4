// The conversation of the AI dialog: sending questions, the maker's dialog streams, the
// rendered conversation, stop, new chat and copying.
#include "ai/AIDialogWindow.h"

#include "ai/AIServiceRefusal.h"
#include "ai/ConversationView.h"
#include "ai/KeyringWait.h"
#include "ai/SkarboAIService.h"
#include "ui/theme/ThemeManager.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace {

// The palette for one rendering, as CSS colour strings that go straight into the style attributes
// of the HTML. It is built anew on each call rather than kept, so parts made after a theme switch
// get the new colours.
struct ViewColours
{
    bool dark = false;
    QString question, answer, border, reasoningText, reasoningBackground, reasoningBorder, stopNote, errorBackground,
        text, danger, caption, hint, imageBorder, shadow;
};

ViewColours viewColours()
{
    ThemeManager *theme = ThemeManager::instance();
    ViewColours c;
    c.dark = theme->currentTheme() == ThemeManager::Dark;
    // Reads c by reference, so c.dark has to be set before the first pick. QLatin1String only
    // points at the text it wraps, which is fine for literals because they live as long as the
    // program.
    auto pick = [&c](const char *dark, const char *light) { return QLatin1String(c.dark ? dark : light); };
    c.question = pick("#2a3f5f", "#e3f2fd");
    c.answer = pick("#2d4a2e", "#e8f5e9");
    c.border = pick("#505052", "#ccc");
    c.reasoningText = pick("#a8a8ad", "#666");
    c.reasoningBackground = pick("#3a3a3c", "#f5f5f5");
    c.reasoningBorder = pick("#6e6e73", "#999");
    c.stopNote = pick("#8e8e93", "#999");
    c.errorBackground = pick("#4a2c2c", "#ffebee");
    c.text = theme->textColor().name();
    c.danger = theme->dangerColor().name();
    c.caption = pick("#98989D", "#666");
    c.hint = pick("#636366", "#999");
    c.imageBorder = pick("#505052", "#ddd");
    c.shadow = pick("rgba(0,0,0,0.4)", "rgba(0,0,0,0.1)");
    return c;
}

// Model text is shown as text: escaped, line feeds as breaks, nothing interpreted.
} // namespace

// Shows free HTML and marks the view as ViewOther. The next question or streamed piece then
// redraws the view from m_conversation instead of adding to this HTML.
void AIDialogWindow::showHtml(const QString &html, bool scrollToEnd)
{
    m_viewState = ViewOther;
    m_replyView->showHtml(html, scrollToEnd);
}

// The state has to name the kind of bubble that ends the parts. The streaming handlers go by it
// alone when they decide whether a new piece may be appended to the last bubble.
void AIDialogWindow::showParts(const QList<ConversationView::Part> &parts, ViewState state)
{
    m_viewState = state;
    m_replyView->showParts(parts, true);
}

void AIDialogWindow::showScreenshotPreview()
{
    const ViewColours c = viewColours();
    // The markers are numbered by argument, not by their place in the HTML: %6 and %7 are the two
    // captions. One arg call with all seven strings fills them in a single pass, so a percent sign
    // followed by a digit in an inserted string is not taken for another marker.
    showHtml(QStringLiteral("<div style='text-align: center; padding: 20px;'><p style='color: %2; font-size: 11pt; "
                            "margin-bottom: 10px;'>%6</p><p><img src='%1' style='max-width: 400px; max-height: 400px; "
                            "border-radius: 8px; border: 2px solid %3; box-shadow: 0 2px 8px %4;' /></p><p style='color: %5; "
                            "font-size: 10pt; margin-top: 10px;'>%7</p></div>")
                 .arg(ConversationView::thumbnailUrl(), c.caption, c.imageBorder, c.shadow, c.hint,
                      tr("📷 当前截图："), tr("输入问题后发送，开始与 AI 对话")),
             false);
}

// Makes one part for each user or assistant message, in order; a message with another role gives
// none. Callers take constLast() as the bubble of the message they have just appended, which holds
// because they append only these two roles. Head and tail are HTML, while the message goes into
// the text field between them.
QList<ConversationView::Part> AIDialogWindow::conversationParts() const
{
    const ViewColours c = viewColours();
    const QString borderStyle = c.dark ? QStringLiteral("border: 1px solid %1;").arg(c.border) : QString();
    QList<ConversationView::Part> parts;
    bool firstQuestion = true;
    for (const Message &message : m_conversation) {
        const QString &role = message.role;
        const QString &text = message.content;
        if (role == QLatin1String("user")) {
            // Only the first question carries the screenshot, just as the picture belongs to the
            // whole chat. The flag falls after the first user message even when there is no
            // thumbnail.
            if (firstQuestion && !m_thumbnail.isNull()) {
                ConversationView::Part part;
                part.head = QStringLiteral("<div style='background: %1; color: %2; padding: 10px; margin: 5px 0; "
                                           "border-radius: 8px; font-size: 12pt; %3'><b>👤 您：</b><br><img src='%4' "
                                           "style='max-width: 320px; max-height: 320px; border-radius: 5px; margin: 5px 0; "
                                           "border: 1px solid %5;' />")
                                .arg(c.question, c.text, borderStyle, ConversationView::thumbnailUrl(), c.border);
                // With text, a second div is opened, so the tail becomes two closing tags, one for
                // the text and one for the bubble. Without text only the bubble's own closing tag
                // is added below.
                if (!text.isEmpty()) {
                    part.head += QStringLiteral("<div style='margin-top: 8px;'>");
                    part.text = text;
                    part.tail = QStringLiteral("</div>");
                }
                part.tail += QStringLiteral("</div>");
                parts << part;
            } else {
                parts << ConversationView::Part{
                    QStringLiteral("<div style='background: %1; color: %2; padding: 8px 10px; margin: 4px 0; "
                                   "border-radius: 6px; font-size: 12pt; %3'><b>👤 您：</b> ")
                        .arg(c.question, c.text, borderStyle),
                    text, QStringLiteral("</div>")};
            }
            firstQuestion = false;
        } else if (role == QLatin1String("assistant")) {
            parts << ConversationView::Part{QStringLiteral("<div style='background: %1; color: %2; padding: 12px; margin: 5px 0; "
                                                           "border-radius: 8px; font-size: 12pt; %3'><b>🤖 AI：</b><br>")
                                                .arg(c.answer, c.text, borderStyle),
                                            text, QStringLiteral("</div>")};
        }
    }
    return parts;
}

// Holds all the reasoning received so far. It is used when the bubble first appears or the view is
// redrawn; later pieces go to the view by appendText.
ConversationView::Part AIDialogWindow::reasoningPart() const
{
    const ViewColours c = viewColours();
    return {QStringLiteral("<div style='color: %1; font-style: italic; background: %2; padding: 10px; margin: 5px 0; "
                           "border-left: 3px solid %3; font-size: 12pt;'><b>💭 思考过程：</b><br>")
                .arg(c.reasoningText, c.reasoningBackground, c.reasoningBorder),
            m_reasoningSoFar, QStringLiteral("</div>")};
}

// The bubble of an answer still streaming or stopped. Its padding, corners and border differ from
// those of a stored answer in conversationParts, which is why appendAnswerToConversation replaces
// it at the end.
ConversationView::Part AIDialogWindow::answerPart() const
{
    const ViewColours c = viewColours();
    return {QStringLiteral("<div style='background: %1; color: %2; padding: 10px; margin: 5px 0; border-radius: 5px; "
                           "font-size: 12pt;'><b>🤖 AI：</b><br>")
                .arg(c.answer, c.text),
            m_answerSoFar, QStringLiteral("</div>")};
}

// The messages as role and content objects, oldest first, as both request routes take them for
// history. Only text is stored, so the screenshot is never repeated through the history.
QJsonArray AIDialogWindow::conversation() const
{
    QJsonArray array;
    for (const Message &message : m_conversation)
        array.append(QJsonObject{{QStringLiteral("role"), message.role}, {QStringLiteral("content"), message.content}});
    return array;
}

// Takes back the last message if it is a question, so that a failed or stopped exchange leaves no
// question without an answer: user, assistant, user becomes user, assistant. When the conversation
// is empty or ends in an answer it returns false and leaves *question untouched.
bool AIDialogWindow::removeUnansweredQuestion(QString *question)
{
    if (m_conversation.isEmpty() || m_conversation.constLast().role != QLatin1String("user"))
        return false;
    if (question)
        *question = m_conversation.constLast().content;
    m_conversation.removeLast();
    return true;
}

// The counterpart of the first lines of sendMessage. The flag and the two buttons have to change
// together, since onSendClicked refuses a question while m_busy is set.
void AIDialogWindow::setIdle()
{
    m_busy = false;
    m_sendButton->show();
    m_stopButton->hide();
}

void AIDialogWindow::onSendClicked()
{
    const QString question = m_inputEdit->toPlainText().trimmed();
    if (question.isEmpty()) {
        QMessageBox::warning(this, tr("提示"), tr("请输入问题！"));
        return;
    }
    if (m_busy) {
        QMessageBox::information(this, tr("提示"), tr("正在处理中，请稍候..."));
        return;
    }
    // A service of the user's whose saved key still waits for the desktop keyring: the
    // question goes once the key opens; a cancel leaves it in the input.
    const int index = m_modelSelector->currentIndex();
    // The tests run from left to right: the index is checked before m_models is read, as it is -1
    // with no selection, and the wait is asked for only when the user's own service has no key. If
    // deferUntilOpen returns true, this click ends here, and the lambda later sends its own copy
    // of the question.
    if (index >= 0 && index < m_models.size() && !m_models[index].isSkarboAI && currentKey(m_models[index].config).isEmpty()
        && KeyringWait::deferUntilOpen(this, this, [this, question] {
               sendMessage(question);
               m_inputEdit->clear();
           }))
        return;
    sendMessage(question);
    m_inputEdit->clear();
}

// The service's key as the configuration holds it now: a saved key opens later than the model
// list was made when the desktop keyring answers late.
QString AIDialogWindow::currentKey(const LLMServiceConfig &service)
{
    // A key already in the given copy wins. Otherwise the configuration is searched by id, and the
    // result can still be empty, either because the stored key is empty or because no service has
    // that id any more.
    if (!service.apiKey.isEmpty())
        return service.apiKey;
    const QList<LLMServiceConfig> services = AIServiceConfig::instance()->llmServices();
    for (const LLMServiceConfig &stored : services) {
        if (stored.id == service.id)
            return stored.apiKey;
    }
    return QString();
}

// Stores and shows the question, then takes one of two routes: the shared service, which reports
// by signals, or the dialog's own HTTP request for a user's multimodal service. Both deliver their
// pieces to onVisionDialogReasoning and onVisionDialogAnswer. The caller has already checked that
// the question is not empty and that no request is running.
void AIDialogWindow::sendMessage(const QString &question)
{
    m_busy = true;
    m_sendButton->hide();
    m_stopButton->show();
    // Both handlers add to these texts, so what is left of the last reply would otherwise open the
    // new one.
    m_answerSoFar.clear();
    m_reasoningSoFar.clear();

    // A service the user added since the window opened (from this refusal's settings button).
    if (m_models.isEmpty())
        loadAvailableModels();
    const int index = m_modelSelector->currentIndex();
    // A copy, so it does not depend on m_models staying unchanged. An index out of range gives a
    // default entry, and its empty display name is the sign for no model below.
    const ModelOption entry = index >= 0 && index < m_models.size() ? m_models[index] : ModelOption();
    if (entry.displayName.isEmpty()) {
        AIServiceRefusal::noService(this, AIServiceRefusal::Feature::Chat);
        setIdle();
        return;
    }

    // Has to be taken before the question is appended: the question travels as a separate argument
    // and would otherwise reach the model twice. For the first question the history is an empty
    // string, not an empty array.
    const QString history =
        m_conversation.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(conversation()).toJson(QJsonDocument::Compact));
    m_conversation.append({QStringLiteral("user"), question});
    // In this state the view already shows every earlier message, so one more bubble is enough. In
    // other states the full redraw also removes the preview, an error or a stop note.
    if (m_viewState == ViewConversation)
        m_replyView->appendPart(conversationParts().constLast());
    else
        showParts(conversationParts(), ViewConversation);

    // The screenshot goes out once for each kind of model and the text stays empty after that.
    // Questions to a vision, a vision and then a text model carry the image, nothing, and the
    // image again. onNewChatClicked resets both flags.
    QString image;
    if (entry.supportsVision && !m_imageSentToVision) {
        image = m_imagePayload;
        m_imageSentToVision = true;
        qInfo().noquote() << "[AIDialogWindow] First time sending image to vision model";
    } else if (!entry.supportsVision && !m_imageSentToText) {
        image = m_imagePayload;
        m_imageSentToText = true;
        qInfo().noquote() << "[AIDialogWindow] First time sending image to text model (for OCR)";
    }

    if (entry.isSkarboAI) {
        // Connected before the start call, so signals emitted while the request starts are not
        // lost. Until its id is stored below, m_serviceRequestId is 0 and an abort reported for an
        // earlier request does not match.
        connectServiceRequest();
        if (entry.supportsVision)
            m_service->startVisionDialog(question, image, history, true, m_thinkingToggle->isChecked());
        else
            m_service->startLlmDialog(question, image, history);
        m_serviceRequestId = m_service->currentRequestId();
    } else if (entry.supportsVision) {
        // A working copy: the key is filled in for this request only, and the entry in m_models
        // stays as it was.
        LLMServiceConfig service = entry.config;
        service.apiKey = currentKey(service);
        // The keyring is asked only when there is no key. If it has a text to give, the request
        // fails with that text, and onVisionDialogFailed also withdraws the question stored above.
        // With an empty text the request goes out with an empty key.
        const QString locked = service.apiKey.isEmpty() ? KeyringWait::keysUnavailableText() : QString();
        if (!locked.isEmpty())
            onVisionDialogFailed(locked);
        else
            callCustomVisionApi(question, image, history, service);
    } else {
        qWarning().noquote() << "[AIDialogWindow] Unexpected: text-only custom model in AI Dialog:" << entry.displayName;
        QMessageBox::warning(this, QStringLiteral("不支持的模型"),
                             QStringLiteral("AI对话功能需要支持图片识别的多模态模型。\n\n纯文本模型（如DeepSeek）适合用于翻译和智能解读功能。"));
        setIdle();
    }
}

// The shared client's dialog signals reach this window only while its own request runs.
void AIDialogWindow::connectServiceRequest()
{
    // Old connections go first; otherwise a second question would receive each piece twice.
    disconnectServiceRequest();
    m_serviceConnections
        << connect(m_service, &SkarboAIService::visionDialogReasoning, this, &AIDialogWindow::onVisionDialogReasoning)
        << connect(m_service, &SkarboAIService::visionDialogAnswer, this, &AIDialogWindow::onVisionDialogAnswer)
        << connect(m_service, &SkarboAIService::visionDialogCompleted, this, &AIDialogWindow::onVisionDialogCompleted)
        << connect(m_service, &SkarboAIService::visionDialogFailed, this, &AIDialogWindow::onVisionDialogFailed)
        << connect(m_service, &SkarboAIService::requestAborted, this, [this](quint64 id) {
               // The signal reports aborts of the shared service in general, so the id picks out
               // this window's request.
               if (id != m_serviceRequestId)
                   return;
               // Another window or action took the shared service over.
               disconnectServiceRequest();
               if (m_busy)
                   onVisionDialogFailed(tr("对话已被其他 AI 请求中断，请重新发送"));
           });
}

void AIDialogWindow::disconnectServiceRequest()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_serviceConnections))
        disconnect(connection);
    m_serviceConnections.clear();
    // Zero stands for no request of this window, and abandonOwnRequest tests for it.
    m_serviceRequestId = 0;
}

void AIDialogWindow::abandonOwnRequest()
{
    // Worked out first, because disconnecting resets the id to 0. The service is cancelled only if
    // it still runs this window's request: with own id 7 and current id 8, another caller's
    // request goes on. Disconnecting before the cancel keeps the abort signal from showing up here
    // as a failed dialog.
    const bool own = m_serviceRequestId != 0 && m_service->currentRequestId() == m_serviceRequestId;
    disconnectServiceRequest();
    if (own)
        m_service->cancelRequest();
}

// A long answer arrives in thousands of pieces: each piece is added to the bubble that ends
// the view, and the view shows what came at most about 30 times a second.
void AIDialogWindow::onVisionDialogReasoning(const QString &reasoning)
{
    // Added before the branches, because reasoningPart() reads this text. A newly made bubble
    // therefore already contains the current piece, and appending it again would double it.
    m_reasoningSoFar += reasoning;
    if (m_viewState == ViewReasoning) {
        m_replyView->appendText(reasoning);
    } else if (m_viewState == ViewConversation) {
        m_replyView->appendPart(reasoningPart());
        m_viewState = ViewReasoning;
    } else {
        // Reached from ViewOther, and also when reasoning arrives after the answer has begun. The
        // redraw keeps the reasoning above the answer, and the state names whichever bubble ends
        // up last.
        QList<ConversationView::Part> parts = conversationParts() << reasoningPart();
        if (!m_answerSoFar.isEmpty())
            parts << answerPart();
        showParts(parts, m_answerSoFar.isEmpty() ? ViewReasoning : ViewAnswer);
    }
}

// Works like the reasoning handler. If "Hel" and "lo" arrive after reasoning, the first creates
// the answer bubble with "Hel" and sets ViewAnswer, and the second is only appended to it.
void AIDialogWindow::onVisionDialogAnswer(const QString &answer)
{
    m_answerSoFar += answer;
    if (m_viewState == ViewAnswer) {
        m_replyView->appendText(answer);
    } else if (m_viewState == ViewConversation || m_viewState == ViewReasoning) {
        m_replyView->appendPart(answerPart());
        m_viewState = ViewAnswer;
    } else {
        QList<ConversationView::Part> parts = conversationParts();
        if (!m_reasoningSoFar.isEmpty())
            parts << reasoningPart();
        showParts(parts << answerPart(), ViewAnswer);
    }
}

// Stores the finished answer, which both routes do here. Reasoning is not part of the stored
// conversation, so it disappears from the view with the full redraw at the end.
void AIDialogWindow::appendAnswerToConversation(const QString &answer)
{
    m_conversation.append({QStringLiteral("assistant"), answer});
    // An answer that streamed in without reasoning already shows as the stored conversation
    // would: the view stays (and goes on showing the rest of a long answer).
    if (m_viewState == ViewAnswer && m_reasoningSoFar.isEmpty() && m_answerSoFar == answer) {
        // The last bubble gets the look of a stored answer, and the new state lets the next
        // question be appended without a redraw.
        m_viewState = ViewConversation;
        m_replyView->setLastPart(conversationParts().constLast());
        return;
    }
    showParts(conversationParts(), ViewConversation);
}

// The service's full text is what gets stored, not the pieces collected on the way. If the two
// differ, appendAnswerToConversation redraws the view.
void AIDialogWindow::onVisionDialogCompleted(const QString &, const QString &fullAnswer)
{
    disconnectServiceRequest();
    setIdle();
    appendAnswerToConversation(fullAnswer);
}

// The common end of failed requests on both routes. The question leaves the stored conversation
// but is still drawn, faded, above the error, so the user can read and copy it after the input was
// cleared.
void AIDialogWindow::onVisionDialogFailed(const QString &error)
{
    qWarning().noquote() << "[AIDialogWindow] Dialog failed:" << error;
    disconnectServiceRequest();
    setIdle();
    QString removed;
    const bool hadQuestion = removeUnansweredQuestion(&removed);
    if (hadQuestion)
        qInfo().noquote() << "[AIDialogWindow] Removed failed user message from history";
    const ViewColours c = viewColours();
    // Built after the removal, so the failed question appears only once, in the faded bubble added
    // below.
    QList<ConversationView::Part> parts = conversationParts();
    if (hadQuestion)
        parts << ConversationView::Part{QStringLiteral("<div style='background: %1; color: %2; padding: 12px; margin: 5px 0; "
                                                       "border-radius: 8px; font-size: 12pt; opacity: 0.7;'><b>👤 您：</b><br>")
                                            .arg(c.question, c.text),
                                        removed, QStringLiteral("</div>")};
    parts << ConversationView::Part{QStringLiteral("<div style='background: %1; color: %2; padding: 10px; margin: 5px 0; "
                                                   "border-radius: 5px; border-left: 3px solid %3; font-size: 12pt;'>"
                                                   "<b>❌ 错误：</b><br>")
                                        .arg(c.errorBackground, c.text, c.danger),
                                    error, QStringLiteral("</div>")};
    // Neither the faded question nor the error is in m_conversation. ViewOther makes the next
    // question redraw the view without them.
    showParts(parts, ViewOther);
}

void AIDialogWindow::onStopClicked()
{
    // Both routes are ended without asking which one is in use. This comes before the view is
    // built, so no further piece can change it.
    abandonOwnRequest();
    abortCustomReply();
    setIdle();
    if (removeUnansweredQuestion())
        qInfo().noquote() << "[AIDialogWindow] Removed interrupted user message from history";
    // The partial texts are still needed here to show what had arrived, so they are cleared only
    // after showParts.
    QList<ConversationView::Part> parts = conversationParts();
    if (!m_reasoningSoFar.isEmpty())
        parts << reasoningPart();
    if (!m_answerSoFar.isEmpty())
        parts << answerPart();
    parts << ConversationView::Part{QStringLiteral("<div style='color: %1; font-style: italic; text-align: center; "
                                                   "padding: 10px; margin: 5px 0;'>%2</div>")
                                        .arg(viewColours().stopNote, tr("⏹ 已停止生成（内容未保存到对话历史）")),
                                    QString(), QString()};
    showParts(parts, ViewOther);
    m_answerSoFar.clear();
    m_reasoningSoFar.clear();
}

void AIDialogWindow::onNewChatClicked()
{
    if (m_busy) {
        // The request ends before the conversation is cleared, or a late piece or answer would
        // land in the new chat.
        abandonOwnRequest();
        abortCustomReply();
        setIdle();
    }
    m_inputEdit->clear();
    m_conversation.clear();
    m_answerSoFar.clear();
    m_reasoningSoFar.clear();
    // The new chat keeps the same screenshot, but its history is empty, so the models have to be
    // sent the image again.
    m_imageSentToVision = false;
    m_imageSentToText = false;
    showScreenshotPreview();
}

// Empties the input only; the conversation and a running reply are not touched.
void AIDialogWindow::onClearClicked()
{
    m_inputEdit->clear();
}

void AIDialogWindow::onCopyReplyClicked()
{
    // Takes the text of the whole view, not the last answer from m_conversation, so bubble labels,
    // shown reasoning and error notes are copied too.
    const QString text = m_replyView->toPlainText();
    if (text.isEmpty()) {
        QMessageBox::information(this, tr("提示"), tr("没有内容可复制"));
        return;
    }
    QApplication::clipboard()->setText(text);
}

void AIDialogWindow::onReplyContextMenu(const QPoint &pos)
{
    auto *menu = new QMenu(this);
    // popup() returns at once, so the menu cannot live on the stack. It deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QTextCursor cursor = m_replyView->textCursor();
    if (cursor.hasSelection()) {
        menu->addAction(tr("📋 复制选中内容"), this, [this] {
            // The selection is read again when the action runs, since the view can change while
            // the menu is open.
            QString selected = m_replyView->textCursor().selectedText();
            // Qt returns paragraph breaks in selected text as U+2029, which other programs would
            // not show as line breaks.
            selected.replace(QChar(0x2029), QLatin1Char('\n'));
            QApplication::clipboard()->setText(selected);
        });
        menu->addSeparator();
    }
    QAction *copyAll = menu->addAction(tr("📄 复制全部内容"), this, &AIDialogWindow::onCopyReplyClicked);
    copyAll->setEnabled(!m_replyView->toPlainText().isEmpty());
    menu->popup(m_replyView->mapToGlobal(pos));
}
