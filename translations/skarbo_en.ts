<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AIDialogWindow</name>
    <message>
        <source>AI 对话</source>
        <translation>AI Chat</translation>
    </message>
    <message>
        <source>🤖 选择AI模型:</source>
        <translation>🤖 AI model:</translation>
    </message>
    <message>
        <source>选择要使用的AI模型</source>
        <translation>Choose the AI model to use</translation>
    </message>
    <message>
        <source>🗑️ 新对话</source>
        <translation>🗑️ New chat</translation>
    </message>
    <message>
        <source>清除对话历史，开始新的对话</source>
        <translation>Clear the chat history and start a new chat</translation>
    </message>
    <message>
        <source>截图后，输入问题开始对话...</source>
        <translation>Take a screenshot, then type a question to start chatting...</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>📋 模板:</source>
        <translation>📋 Template:</translation>
    </message>
    <message>
        <source>请输入您的问题...
Enter 发送，Shift+Enter 换行</source>
        <translation>Type your question...
Enter to send, Shift+Enter for a new line</translation>
    </message>
    <message>
        <source>📤 发送</source>
        <translation>📤 Send</translation>
    </message>
    <message>
        <source>⏹ 停止</source>
        <translation>⏹ Stop</translation>
    </message>
    <message>
        <source>🔄 清空</source>
        <translation>🔄 Clear</translation>
    </message>
    <message>
        <source>💡 深度思考</source>
        <translation>💡 Deep thinking</translation>
    </message>
    <message>
        <source>开启后AI会先进行推理思考再回答，适合复杂问题（会消耗更多时间和Token）</source>
        <translation>When on, the AI reasons before it answers; good for complex questions (takes more time and tokens)</translation>
    </message>
    <message>
        <source>Skarbo AI - 视觉模型</source>
        <translation>Skarbo AI - Vision model</translation>
    </message>
    <message>
        <source>Skarbo AI（支持图片识别）</source>
        <translation>Skarbo AI (understands images)</translation>
    </message>
    <message>
        <source>Skarbo AI - 语言模型</source>
        <translation>Skarbo AI - Language model</translation>
    </message>
    <message>
        <source>Skarbo AI（仅文本，自动识别文字）</source>
        <translation>Skarbo AI (text only, text recognized automatically)</translation>
    </message>
    <message>
        <source>⚠️ 请配置支持图片识别的AI模型</source>
        <translation>⚠️ Please set up an AI model that understands images</translation>
    </message>
    <message>
        <source>📷 当前截图：</source>
        <translation>📷 Current screenshot:</translation>
    </message>
    <message>
        <source>输入问题后发送，开始与 AI 对话</source>
        <translation>Type a question and send it to start chatting with the AI</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请输入问题！</source>
        <translation>Please enter a question!</translation>
    </message>
    <message>
        <source>正在处理中，请稍候...</source>
        <translation>Processing, please wait...</translation>
    </message>
    <message>
        <source>对话已被其他 AI 请求中断，请重新发送</source>
        <translation>The chat was interrupted by another AI request. Please send again</translation>
    </message>
    <message>
        <source>⏹ 已停止生成（内容未保存到对话历史）</source>
        <translation>⏹ Generation stopped (the reply was not saved to the chat history)</translation>
    </message>
    <message>
        <source>没有内容可复制</source>
        <translation>Nothing to copy</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copy selection</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Copy all</translation>
    </message>
    <message>
        <source>请求速率超限</source>
        <translation>Rate limit exceeded</translation>
    </message>
    <message>
        <source>请稍后再试</source>
        <translation>Please try again later</translation>
    </message>
    <message>
        <source>API 配额已用完</source>
        <translation>API quota used up</translation>
    </message>
    <message>
        <source>请检查账户余额或升级套餐</source>
        <translation>Please check your account balance or upgrade your plan</translation>
    </message>
    <message>
        <source>API Key 无效</source>
        <translation>Invalid API Key</translation>
    </message>
    <message>
        <source>请检查 API Key 是否正确</source>
        <translation>Please check that the API Key is correct</translation>
    </message>
    <message>
        <source>API 认证失败</source>
        <translation>API authentication failed</translation>
    </message>
    <message>
        <source>API 返回了错误</source>
        <translation>The API returned an error</translation>
    </message>
    <message>
        <source>请检查配置或稍后再试</source>
        <translation>Please check the settings or try again later</translation>
    </message>
    <message>
        <source>API 访问被拒绝</source>
        <translation>API access denied</translation>
    </message>
    <message>
        <source>请检查 API Key 权限或账户配额</source>
        <translation>Please check the API Key&apos;s permissions or the account quota</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Too many requests</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用</source>
        <translation>AI service temporarily unavailable</translation>
    </message>
    <message>
        <source>服务器出现问题，请稍后再试</source>
        <translation>The server has a problem. Please try again later</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>请检查网络或 API 地址是否正确</source>
        <translation>Please check the network and the API address</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>The server closed the connection</translation>
    </message>
    <message>
        <source>找不到服务器</source>
        <translation>Server not found</translation>
    </message>
    <message>
        <source>请检查 Base URL 是否正确</source>
        <translation>Please check that the Base URL is correct</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Request timed out</translation>
    </message>
    <message>
        <source>请检查网络连接</source>
        <translation>Please check your network connection</translation>
    </message>
    <message>
        <source>SSL 连接失败</source>
        <translation>SSL connection failed</translation>
    </message>
    <message>
        <source>请检查网络环境或证书</source>
        <translation>Please check your network or certificates</translation>
    </message>
    <message>
        <source>服务器返回错误 (HTTP %1)</source>
        <translation>The server returned an error (HTTP %1)</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Network connection failed</translation>
    </message>
    <message>
        <source>AI 没有返回内容</source>
        <translation>The AI returned no content</translation>
    </message>
    <message>
        <source>请检查模型配置或稍后再试</source>
        <translation>Please check the model settings or try again later</translation>
    </message>
    <message>
        <source>选择常用提示词模板...</source>
        <translation>Choose a saved prompt template...</translation>
    </message>
    <message>
        <source>请先输入内容再保存为模板</source>
        <translation>Type something first, then save it as a template</translation>
    </message>
    <message>
        <source>暂无已保存的模板</source>
        <translation>No saved templates yet</translation>
    </message>
    <message>
        <source>管理提示词模板</source>
        <translation>Manage prompt templates</translation>
    </message>
    <message>
        <source>📋 共有 %1 个模板（勾选要删除的项）：</source>
        <translation>📋 %1 templates (check the ones to delete):</translation>
    </message>
    <message>
        <source>✓ 全选</source>
        <translation>✓ All</translation>
    </message>
    <message>
        <source>⇄ 反选</source>
        <translation>⇄ Invert</translation>
    </message>
    <message>
        <source>🗑️ 删除选中</source>
        <translation>🗑️ Delete selected</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>请先勾选要删除的模板</source>
        <translation>Please check the templates to delete first</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>确定要删除 %1 个模板吗？</source>
        <translation>Delete %1 templates?</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>The server&apos;s reply could not be read</translation>
    </message>
    <message>
        <source>请检查 Base URL 或稍后再试</source>
        <translation>Check the Base URL or try again later</translation>
    </message>
</context>
<context>
    <name>AIServiceRefusal</name>
    <message>
        <source>翻译功能需要 AI 服务。</source>
        <translation>Translation needs an AI service.</translation>
    </message>
    <message>
        <source>智能解读功能需要 AI 服务。</source>
        <translation>Smart analysis needs an AI service.</translation>
    </message>
    <message>
        <source>表格识别功能需要 AI 服务。</source>
        <translation>Table recognition needs an AI service.</translation>
    </message>
    <message>
        <source>AI 对话功能需要支持图片识别的 AI 服务。</source>
        <translation>The AI chat needs an AI service that can read images.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能需要 Skarbo AI 服务，此版本没有配置该服务的地址，无法使用。</source>
        <translation>LaTeX formula recognition needs the Skarbo AI service, and this build has no address configured for it, so it cannot be used.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能仅支持 Skarbo AI 服务。</source>
        <translation>LaTeX formula recognition works only with the Skarbo AI service.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>In &quot;AI service settings&quot;, tick &quot;Skarbo AI&quot;, or tick &quot;Custom AI services&quot; and add your own language-model service (an OpenAI-compatible Base URL and API Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>In &quot;AI service settings&quot;, tick &quot;Custom AI services&quot; and add your own language-model service (an OpenAI-compatible Base URL and API Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>In &quot;AI service settings&quot;, tick &quot;Skarbo AI&quot;, or tick &quot;Custom AI services&quot; and add a language-model service that can read images (an OpenAI-compatible Base URL and API Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>In &quot;AI service settings&quot;, tick &quot;Custom AI services&quot; and add a language-model service that can read images (an OpenAI-compatible Base URL and API Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并启用百度表格识别（填写 API Key 和 Secret Key）。</source>
        <translation>In &quot;AI service settings&quot;, tick &quot;Skarbo AI&quot;, or tick &quot;Custom AI services&quot; and enable Baidu table recognition (with its API Key and Secret Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，启用百度表格识别并填写 API Key 和 Secret Key。</source>
        <translation>In &quot;AI service settings&quot;, tick &quot;Custom AI services&quot;, enable Baidu table recognition and enter its API Key and Secret Key.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」。</source>
        <translation>In &quot;AI service settings&quot;, tick &quot;Skarbo AI&quot;.</translation>
    </message>
    <message>
        <source>需要配置AI模型</source>
        <translation>AI model needed</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Feature unavailable</translation>
    </message>
    <message>
        <source>翻译服务不可用</source>
        <translation>Translation service unavailable</translation>
    </message>
    <message>
        <source>没有配置可用的翻译服务！</source>
        <translation>No usable translation service is set up!</translation>
    </message>
    <message>
        <source>服务未配置</source>
        <translation>Service not set up</translation>
    </message>
    <message>
        <source>表格识别服务未配置或未启用。</source>
        <translation>The table recognition service is not set up or not enabled.</translation>
    </message>
    <message>
        <source>AI服务不可用</source>
        <translation>AI service unavailable</translation>
    </message>
    <message>
        <source>没有配置可用的AI服务！</source>
        <translation>No usable AI service is set up!</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR unavailable</translation>
    </message>
    <message>
        <source>请先在 AI 服务设置中启用 OCR 服务</source>
        <translation>Please enable an OCR service in the AI service settings first</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR unavailable</translation>
    </message>
    <message>
        <source>翻译功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>Translation first needs the text of the screenshot to be recognised.
Please download the OCR models or set up a cloud service first.</translation>
    </message>
    <message>
        <source>智能解读功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>Smart analysis first needs the text of the screenshot to be recognised.
Please download the OCR models or set up a cloud service first.</translation>
    </message>
    <message>
        <source>打开 AI 服务配置</source>
        <translation>Open AI service settings</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsDialog</name>
    <message>
        <source>使用说明</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>AI 服务配置</source>
        <translation>AI service settings</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Translation settings</translation>
    </message>
    <message>
        <source>目标语言:</source>
        <translation>Target language:</translation>
    </message>
    <message>
        <source>风格:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>保持格式</source>
        <translation>Keep formatting</translation>
    </message>
    <message>
        <source>尽可能保留原文的换行、段落和排版格式</source>
        <translation>Keep the line breaks, paragraphs and layout of the original text where possible</translation>
    </message>
    <message>
        <source>翻译模式:</source>
        <translation>Translation mode:</translation>
    </message>
    <message>
        <source>AI 服务来源</source>
        <translation>AI service sources</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Choose one or more; fixed priority: custom &gt; Skarbo &gt; local</translation>
    </message>
    <message>
        <source>🌐 Skarbo AI</source>
        <translation>🌐 Skarbo AI</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>← 无需配置，即开即用</source>
        <translation>← No setup needed, ready to use</translation>
    </message>
    <message>
        <source>⚙️ 自定义 AI 服务</source>
        <translation>⚙️ Custom AI services</translation>
    </message>
    <message>
        <source>← 使用您自己的 API Key</source>
        <translation>← Use your own API Key</translation>
    </message>
    <message>
        <source>💻 只使用本地服务</source>
        <translation>💻 Local services only</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>← 仅本地OCR，无需联网</source>
        <translation>← Local OCR only, no network needed</translation>
    </message>
    <message>
        <source>配置您自己的 AI 服务账户。大模型服务可以自由添加和删除，特定服务（如百度 OCR）为固定配置。</source>
        <translation>Set up your own AI service accounts. Large language model services can be added and removed freely; specific services (such as Baidu OCR) have fixed settings.</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Large language models</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Add service</translation>
    </message>
    <message>
        <source>暂无配置，点击「+ 添加服务」添加您的大模型服务</source>
        <translation>Nothing set up yet. Click &quot;+ Add service&quot; to add your LLM service</translation>
    </message>
    <message>
        <source>特定服务</source>
        <translation>Specific services</translation>
    </message>
    <message>
        <source>以下服务为特定能力服务，配置项固定不可增删。</source>
        <translation>The services below provide specific capabilities; their settings are fixed and can&apos;t be added or removed.</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Enable the Baidu OCR service</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Baidu table recognition</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Enable the Baidu table recognition service</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>Table recognition URL:</translation>
    </message>
    <message>
        <source>Skarbo AI 云服务</source>
        <translation>Skarbo AI cloud service</translation>
    </message>
    <message>
        <source>无需配置，开箱即用的 AI 能力</source>
        <translation>AI features ready to use, no setup needed</translation>
    </message>
    <message>
        <source>本地离线服务</source>
        <translation>Local offline services</translation>
    </message>
    <message>
        <source>完全离线运行，无需网络连接</source>
        <translation>Runs fully offline, no network connection needed</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>确定要删除服务「%1」吗？</source>
        <translation>Delete the service &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>加载配置失败</source>
        <translation>Failed to load the settings</translation>
    </message>
    <message>
        <source>配置错误</source>
        <translation>Settings error</translation>
    </message>
    <message>
        <source>百度 OCR 已启用但 API Key 或 Secret Key 为空！</source>
        <translation>Baidu OCR is enabled but the API Key or Secret Key is empty!</translation>
    </message>
    <message>
        <source>百度表格识别已启用但 API Key 或 Secret Key 为空！</source>
        <translation>Baidu table recognition is enabled but the API Key or Secret Key is empty!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>加载配置时发生错误：%1
将使用默认配置。</source>
        <translation>An error occurred while loading the settings: %1
The defaults will be used.</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 API Key 为空！</source>
        <translation>The service “%1” is enabled but its API key is empty!</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 Base URL 为空！</source>
        <translation>The service “%1” is enabled but its Base URL is empty!</translation>
    </message>
    <message>
        <source>保存配置时发生错误：%1</source>
        <translation>An error occurred while saving the settings: %1</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsWidget</name>
    <message>
        <source>AI 服务来源</source>
        <translation>AI service sources</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Choose one or more; fixed priority: custom &gt; Skarbo &gt; local</translation>
    </message>
    <message>
        <source>自定义 AI 服务（使用自己的 API Key）</source>
        <translation>Custom AI services (your own API Key)</translation>
    </message>
    <message>
        <source>配置自己的大语言模型和特定服务，优先级最高</source>
        <translation>Set up your own large language models and specific services; highest priority</translation>
    </message>
    <message>
        <source>Skarbo AI（推荐，开箱即用）</source>
        <translation>Skarbo AI (recommended, ready to use)</translation>
    </message>
    <message>
        <source>云端AI服务，功能完整，无需配置</source>
        <translation>Cloud AI service with every feature, no setup needed</translation>
    </message>
    <message>
        <source>仅本地服务（离线，仅支持OCR）</source>
        <translation>Local services only (offline, OCR only)</translation>
    </message>
    <message>
        <source>无需联网，仅使用本地OCR功能，优先级最低</source>
        <translation>No network needed, local OCR only; lowest priority</translation>
    </message>
    <message>
        <source>OCR 配置</source>
        <translation>OCR settings</translation>
    </message>
    <message>
        <source>显示识别结果窗口（默认）</source>
        <translation>Show the recognition result window (default)</translation>
    </message>
    <message>
        <source>OCR 完成后弹出结果窗口，可查看、编辑和复制</source>
        <translation>After OCR a result window opens where you can view, edit and copy the text</translation>
    </message>
    <message>
        <source>不显示窗口，自动复制到剪贴板</source>
        <translation>No window, copy to the clipboard automatically</translation>
    </message>
    <message>
        <source>OCR 完成后直接将识别文本复制到剪贴板，不弹出窗口</source>
        <translation>After OCR the recognized text is copied straight to the clipboard, without a window</translation>
    </message>
    <message>
        <source>OCR结果窗口默认置顶</source>
        <translation>OCR result window always on top</translation>
    </message>
    <message>
        <source>勾选后，新打开的OCR识别结果窗口将自动置顶显示，方便摘抄内容</source>
        <translation>When checked, newly opened OCR result windows stay on top, handy for copying text</translation>
    </message>
    <message>
        <source>💡 置顶后窗口将保持在最前，不会被其他窗口遮挡。每个窗口仍可单独取消置顶。</source>
        <translation>💡 A window on top stays in front of other windows. Each window can still be taken off the top on its own.</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Translation settings</translation>
    </message>
    <message>
        <source>目标语言：</source>
        <translation>Target language:</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>翻译风格：</source>
        <translation>Translation style:</translation>
    </message>
    <message>
        <source>翻译模式：</source>
        <translation>Translation mode:</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Large language models</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Add service</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Enable the Baidu OCR service</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Baidu table recognition</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Enable the Baidu table recognition service</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>Table recognition URL:</translation>
    </message>
</context>
<context>
    <name>AISettingsParts</name>
    <message>
        <source>请输入百度 API Key</source>
        <translation>Enter your Baidu API Key</translation>
    </message>
    <message>
        <source>请输入百度 Secret Key</source>
        <translation>Enter your Baidu Secret Key</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>抹除原文背景</source>
        <translation>Erase the original background</translation>
    </message>
    <message>
        <source>在叠加译文前，用背景色填充原文区域</source>
        <translation>Fill the original text&apos;s area with the background color before the translation is laid over it</translation>
    </message>
    <message>
        <source>译文偏移:</source>
        <translation>Translation offset:</translation>
    </message>
    <message>
        <source>所有译文整体向下偏移的像素数</source>
        <translation>Pixels by which all translations are moved down</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>Literal</translation>
    </message>
    <message>
        <source>逐字逐句翻译，保持原文结构</source>
        <translation>Word-for-word translation that keeps the original structure</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>根据语境灵活翻译，更符合目标语言习惯（推荐）</source>
        <translation>Flexible translation by context that reads naturally in the target language (recommended)</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>Localized</translation>
    </message>
    <message>
        <source>文化适配翻译，转换习语和文化特定表达</source>
        <translation>Culturally adapted translation that converts idioms and culture-specific expressions</translation>
    </message>
    <message>
        <source>文本翻译</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>译文显示在文本面板中，通顺自然</source>
        <translation>The translation appears in the text pane, fluent and natural</translation>
    </message>
    <message>
        <source>图片翻译</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>译文直接叠加到原图上，方便对照</source>
        <translation>The translation is laid directly over the original image for easy comparison</translation>
    </message>
    <message>
        <source>此版本未配置 Skarbo AI 服务地址，不可用</source>
        <translation>Not available: this build has no Skarbo AI service address</translation>
    </message>
</context>
<context>
    <name>BaiduOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>The image is too large. Please capture a smaller region</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Invalid screenshot data. Please take the screenshot again and retry</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>The response is not a valid JSON object</translation>
    </message>
    <message>
        <source>响应中没有 words_result 字段</source>
        <translation>The response has no words_result field</translation>
    </message>
</context>
<context>
    <name>BaiduServiceBase</name>
    <message>
        <source>已开始新的识别，此请求已取消</source>
        <translation>A new recognition was started; this request was cancelled</translation>
    </message>
</context>
<context>
    <name>BaiduTableOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>The image is too large. Please capture a smaller region</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Invalid screenshot data. Please take the screenshot again and retry</translation>
    </message>
</context>
<context>
    <name>ComponentDownloader</name>
    <message>
        <source>未知源</source>
        <translation>Unknown source</translation>
    </message>
    <message>
        <source>所有下载源均失败 (%1/%2)：

最后错误：%3

请检查：
1. 网络连接是否正常
2. 防火墙设置
3. 稍后重试</source>
        <translation>All download sources failed (%1/%2):

Last error: %3

Please check:
1. That the network connection works
2. The firewall settings
3. Or try again later</translation>
    </message>
    <message>
        <source>下载的文件超过 %1 MB，已停止下载</source>
        <translation>The downloaded file is larger than %1 MB; download stopped</translation>
    </message>
    <message>
        <source>解压文件失败：解压后的文件超过 %1 MB</source>
        <translation>Failed to extract files: the extracted files would exceed %1 MB</translation>
    </message>
    <message>
        <source>解压文件失败：压缩包中的条目超过 %1 个</source>
        <translation>Failed to extract files: the archive holds more than %1 entries</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>即将开始录制...</source>
        <translation>Starting soon...</translation>
    </message>
</context>
<context>
    <name>CredentialRedirect</name>
    <message>
        <source>服务地址重定向到了其他主机，已停止请求</source>
        <translation>The service address redirected to another host; the request was stopped</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>OCR 模型文件</source>
        <translation>OCR model files</translation>
    </message>
    <message>
        <source>视频编码组件</source>
        <translation>Video encoding component</translation>
    </message>
    <message>
        <source>组件</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>下载组件</source>
        <translation>Download component</translation>
    </message>
    <message>
        <source>正在下载 %1</source>
        <translation>Downloading %1</translation>
    </message>
    <message>
        <source>准备开始...</source>
        <translation>Getting ready...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 下载并安装成功！</source>
        <translation>%1 was downloaded and installed!</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>%1 下载失败：
%2

请检查网络连接后重试。</source>
        <translation>%1 download failed:
%2

Please check your network connection and try again.</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Cancel download</translation>
    </message>
    <message>
        <source>确定要取消下载吗？</source>
        <translation>Cancel the download?</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置经过校验的下载源。</source>
        <translation>%1 cannot be downloaded: this build has no verified download source configured.</translation>
    </message>
    <message>
        <source>

请通过系统的软件包安装 ffmpeg（含 ffprobe），或手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Install ffmpeg (with ffprobe) from your system&apos;s packages, or put %1 into this folder by hand:
%2</translation>
    </message>
    <message>
        <source>

请手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Put %1 into this folder by hand:
%2</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置下载源。</source>
        <translation>%1 cannot be downloaded: this build has no download source configured.</translation>
    </message>
</context>
<context>
    <name>EditableTextBox</name>
    <message>
        <source>字体: %1pt</source>
        <translation>Font: %1pt</translation>
    </message>
</context>
<context>
    <name>FrameworkProfiler</name>
    <message>
        <source>金山文档</source>
        <translation>Kingsoft Docs</translation>
    </message>
    <message>
        <source>文件资源管理器</source>
        <translation>File Explorer</translation>
    </message>
    <message>
        <source>此电脑</source>
        <translation>This PC</translation>
    </message>
    <message>
        <source>桌面</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Downloads</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsWidget</name>
    <message>
        <source>系统托盘图标</source>
        <translation>System tray icon</translation>
    </message>
    <message>
        <source>选择图标...</source>
        <translation>Choose icon...</translation>
    </message>
    <message>
        <source>选择自定义的托盘图标文件（支持 .ico .png .jpg .svg 格式）</source>
        <translation>Choose your own tray icon file (.ico .png .jpg .svg)</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>恢复为应用程序默认图标</source>
        <translation>Restore the application&apos;s default icon</translation>
    </message>
    <message>
        <source>当前：默认图标</source>
        <translation>Current: default icon</translation>
    </message>
    <message>
        <source>💡 推荐使用 32×32 或 64×64 像素的 .ico 或 .png 格式图标（支持透明背景）</source>
        <translation>💡 A 32×32 or 64×64 pixel .ico or .png icon is recommended (transparent background supported)</translation>
    </message>
    <message>
        <source>性能兼容</source>
        <translation>Performance and compatibility</translation>
    </message>
    <message>
        <source>低配置模式（减少截图卡顿）</source>
        <translation>Low-resource mode (smoother screenshots)</translation>
    </message>
    <message>
        <source>适用于低核/低性能设备，降低后台检测频率并限制并发任务。</source>
        <translation>For low-core or low-performance devices: lowers background detection frequency and limits concurrent tasks.</translation>
    </message>
    <message>
        <source>开启后会降低后台检测频率，并在截图时减少预缓存竞争；UI元素高亮响应可能略有延迟。</source>
        <translation>When on, background detection runs less often and screenshots compete less with pre-caching; UI element highlighting may respond slightly later.</translation>
    </message>
    <message>
        <source>选择托盘图标</source>
        <translation>Choose tray icon</translation>
    </message>
    <message>
        <source>图标文件 (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;所有文件 (*)</source>
        <translation>Icon files (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;All files (*)</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Current: %1</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Failed to load</translation>
    </message>
    <message>
        <source>所选文件不是有效的图片格式，请选择 .ico、.png、.jpg 或 .svg 格式的图标文件。</source>
        <translation>The chosen file is not a valid image. Please choose an .ico, .png, .jpg or .svg icon file.</translation>
    </message>
</context>
<context>
    <name>HistoryBrowserWindow</name>
    <message>
        <source>今天</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>本周</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>更早</source>
        <translation>Earlier</translation>
    </message>
    <message>
        <source>历史截图浏览</source>
        <translation>Screenshot history</translation>
    </message>
    <message>
        <source>加载中...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>📅 筛选:</source>
        <translation>📅 Filter:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>本月</source>
        <translation>This month</translation>
    </message>
    <message>
        <source> 精选</source>
        <translation> Favorites</translation>
    </message>
    <message>
        <source>仅显示收藏的截图</source>
        <translation>Show favorite screenshots only</translation>
    </message>
    <message>
        <source>搜索截图内容 (OCR)...</source>
        <translation>Search screenshot text (OCR)...</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>  %1 (%2 张)</source>
        <translation>  %1 (%2)</translation>
    </message>
    <message>
        <source>📥 加载更多 (%1 张)</source>
        <translation>📥 Load more (%1)</translation>
    </message>
    <message>
        <source>🔍

未找到包含 &quot;%1&quot; 的截图

请尝试其他关键词</source>
        <translation>🔍

No screenshots contain &quot;%1&quot;

Try other keywords</translation>
    </message>
    <message>
        <source>★

暂无收藏的截图

点击卡片上的 ☆ 按钮收藏截图</source>
        <translation>★

No favorite screenshots yet

Click ☆ on a card to add a screenshot to favorites</translation>
    </message>
    <message>
        <source>📷

该时间段暂无截图

可选择其他时间范围</source>
        <translation>📷

No screenshots in this period

Choose another time range</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 0 张)</source>
        <translation>%1 screenshots, 0 match</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，%2)</source>
        <translation>%1 screenshots, %2</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 %2 张，%3)</source>
        <translation>%1 screenshots, %2 match, %3</translation>
    </message>
    <message>
        <source> - 已显示最近 %1 张</source>
        <translation> - latest %1 shown</translation>
    </message>
    <message>
        <source>已显示最近 \d+ 张</source>
        <translation>latest \d+ shown</translation>
    </message>
    <message>
        <source>已显示最近 %1 张</source>
        <translation>latest %1 shown</translation>
    </message>
    <message>
        <source>🔍 找到 %1 张包含 &quot;%2&quot; 的截图</source>
        <translation>🔍 %1 screenshots contain &quot;%2&quot;</translation>
    </message>
    <message>
        <source>🔍 未找到包含 &quot;%1&quot; 的截图</source>
        <translation>🔍 No screenshots contain &quot;%1&quot;</translation>
    </message>
    <message>
        <source>🖼️ 打开预览</source>
        <translation>🖼️ Open preview</translation>
    </message>
    <message>
        <source>📂 在文件夹中显示</source>
        <translation>📂 Show in folder</translation>
    </message>
    <message>
        <source>📋 复制路径</source>
        <translation>📋 Copy path</translation>
    </message>
    <message>
        <source>🗑️ 删除</source>
        <translation>🗑️ Delete</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>无法加载图片文件</source>
        <translation>Cannot load the image file</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirm deletion</translation>
    </message>
    <message>
        <source>确定要删除这张截图吗？
%1</source>
        <translation>Delete this screenshot?
%1</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Delete failed</translation>
    </message>
    <message>
        <source>无法删除这张截图：
%1</source>
        <translation>Cannot delete this screenshot:
%1</translation>
    </message>
</context>
<context>
    <name>HistoryListItemWidget</name>
    <message>
        <source>📐  尺寸: 加载中...</source>
        <translation>📐  Dimensions: loading...</translation>
    </message>
    <message>
        <source>💾  大小: %1</source>
        <translation>💾  Size: %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>View</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Del.</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Remove from favorites</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Add to favorites</translation>
    </message>
    <message>
        <source>📐  大小: %1 x %2</source>
        <translation>📐  Dimensions: %1 x %2</translation>
    </message>
</context>
<context>
    <name>HotkeySettingsWidget</name>
    <message>
        <source>⌨️ 快捷键详细设置</source>
        <translation>⌨️ Hotkey details</translation>
    </message>
    <message>
        <source>📷 截图/贴图：</source>
        <translation>📷 Screenshot/pin:</translation>
    </message>
    <message>
        <source>🎥 录制（开始/停止）：</source>
        <translation>🎥 Record (start/stop):</translation>
    </message>
    <message>
        <source>⏸️ 暂停/恢复录制：</source>
        <translation>⏸️ Pause/resume recording:</translation>
    </message>
    <message>
        <source>🖼️ 剪贴板贴图：</source>
        <translation>🖼️ Pin clipboard:</translation>
    </message>
    <message>
        <source>📁 保存到文件夹：</source>
        <translation>📁 Save to folder:</translation>
    </message>
    <message>
        <source>🎨 标注工具快捷键</source>
        <translation>🎨 Annotation tool hotkeys</translation>
    </message>
    <message>
        <source>📏 画线条：</source>
        <translation>📏 Draw line:</translation>
    </message>
    <message>
        <source>➡️ 画箭头：</source>
        <translation>➡️ Draw arrow:</translation>
    </message>
    <message>
        <source>⭕ 画圆形：</source>
        <translation>⭕ Draw circle:</translation>
    </message>
    <message>
        <source>▭ 画矩形：</source>
        <translation>▭ Draw rectangle:</translation>
    </message>
    <message>
        <source>❌ 退出标注：</source>
        <translation>❌ Exit annotation:</translation>
    </message>
    <message>
        <source>🤖 AI功能快捷键</source>
        <translation>🤖 AI feature hotkeys</translation>
    </message>
    <message>
        <source>📝 文字识别 (OCR)：</source>
        <translation>📝 Text recognition (OCR):</translation>
    </message>
    <message>
        <source>📊 提取表格：</source>
        <translation>📊 Extract table:</translation>
    </message>
    <message>
        <source>📐 提取公式：</source>
        <translation>📐 Extract formula:</translation>
    </message>
    <message>
        <source>🌐 翻译：</source>
        <translation>🌐 Translate:</translation>
    </message>
    <message>
        <source>💡 智能解读：</source>
        <translation>💡 Smart analysis:</translation>
    </message>
    <message>
        <source>💬 AI 对话框：</source>
        <translation>💬 AI chat:</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Win + 键盘</source>
        <translation>Win + keyboard</translation>
    </message>
    <message>
        <source>Win + 鼠标左键</source>
        <translation>Win + left mouse button</translation>
    </message>
    <message>
        <source>Win + 鼠标中键</source>
        <translation>Win + middle mouse button</translation>
    </message>
    <message>
        <source>Win + 鼠标右键</source>
        <translation>Win + right mouse button</translation>
    </message>
    <message>
        <source>选择截图快捷键的触发方式</source>
        <translation>Choose how the screenshot hotkey is triggered</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>清除此快捷键（禁用快捷键）</source>
        <translation>Clear this hotkey (disable it)</translation>
    </message>
    <message>
        <source>已禁用</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>不支持的快捷键</source>
        <translation>Unsupported hotkey</translation>
    </message>
    <message>
        <source>该按键当前不支持作为全局快捷键，请改用字母、数字、F1-F12 或常用功能键组合。</source>
        <translation>This key can&apos;t be used as a global hotkey at present. Please use letters, digits, F1-F12 or common function key combinations.</translation>
    </message>
    <message>
        <source>清除此快捷键</source>
        <translation>Clear this hotkey</translation>
    </message>
</context>
<context>
    <name>ImageDisplayWidget</name>
    <message>
        <source>✅ 已复制</source>
        <translation>✅ Copied</translation>
    </message>
    <message>
        <source>✅ 已复制译文</source>
        <translation>✅ Translation copied</translation>
    </message>
</context>
<context>
    <name>ImageViewerWindow</name>
    <message>
        <source>图片查看器 - Skarbo</source>
        <translation>Image viewer - Skarbo</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Rotate image</translation>
    </message>
    <message>
        <source>透视矫正</source>
        <translation>Perspective correction</translation>
    </message>
    <message>
        <source>调整图片尺寸和质量</source>
        <translation>Adjust image size and quality</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>序号标注 [下一个: 1] (再次点击重置)</source>
        <translation>Number marker [next: 1] (click again to reset)</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>OCR识别</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>打印 (Ctrl+P)</source>
        <translation>Print (Ctrl+P)</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Save (Ctrl+S)</translation>
    </message>
    <message>
        <source>不限比例</source>
        <translation>Free ratio</translation>
    </message>
    <message>
        <source>1:1 (正方形/头像)</source>
        <translation>1:1 (square/avatar)</translation>
    </message>
    <message>
        <source>── 证件照 ──</source>
        <translation>── ID photos ──</translation>
    </message>
    <message>
        <source>1寸照 (2.5×3.5cm)</source>
        <translation>1-inch photo (2.5×3.5cm)</translation>
    </message>
    <message>
        <source>2寸照 (3.5×5.3cm)</source>
        <translation>2-inch photo (3.5×5.3cm)</translation>
    </message>
    <message>
        <source>小1寸 (2.2×3.2cm)</source>
        <translation>Small 1-inch (2.2×3.2cm)</translation>
    </message>
    <message>
        <source>身份证照 (2.6×3.2cm)</source>
        <translation>ID card photo (2.6×3.2cm)</translation>
    </message>
    <message>
        <source>护照照 (3.3×4.8cm)</source>
        <translation>Passport photo (3.3×4.8cm)</translation>
    </message>
    <message>
        <source>不限尺寸</source>
        <translation>Any size</translation>
    </message>
    <message>
        <source>1寸照 (295×413)</source>
        <translation>1-inch photo (295×413)</translation>
    </message>
    <message>
        <source>2寸照 (413×626)</source>
        <translation>2-inch photo (413×626)</translation>
    </message>
    <message>
        <source>小1寸 (260×378)</source>
        <translation>Small 1-inch (260×378)</translation>
    </message>
    <message>
        <source>身份证照 (358×441)</source>
        <translation>ID card photo (358×441)</translation>
    </message>
    <message>
        <source>护照照 (390×567)</source>
        <translation>Passport photo (390×567)</translation>
    </message>
    <message>
        <source>逆时针旋转90°</source>
        <translation>Rotate 90° counterclockwise</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Rotate 90° clockwise</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>Apply crop</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>图片矫正</source>
        <translation>Image correction</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置</source>
        <translation>Click the four corners of the image

Any order works
The positions are sorted out automatically</translation>
    </message>
    <message>
        <source>进度: 0/4</source>
        <translation>Progress: 0/4</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>应用矫正</source>
        <translation>Apply correction</translation>
    </message>
    <message>
        <source>调整图片</source>
        <translation>Adjust image</translation>
    </message>
    <message>
        <source>尺寸调整</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>保持宽高比</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>质量压缩</source>
        <translation>Quality compression</translation>
    </message>
    <message>
        <source>质量越低，文件越小</source>
        <translation>Lower quality, smaller file</translation>
    </message>
    <message>
        <source>💾 压缩保存</source>
        <translation>💾 Save compressed</translation>
    </message>
    <message>
        <source>使用当前设置的尺寸和质量压缩图片并保存为JPEG格式</source>
        <translation>Compress the image with the current size and quality and save it as JPEG</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>应用当前尺寸设置到图片（不保存到硬盘）</source>
        <translation>Apply the current size to the image (not saved to disk)</translation>
    </message>
    <message>
        <source>新尺寸: %1 × %2
预估大小: %3
(JPEG %4%)</source>
        <translation>New size: %1 × %2
Estimated size: %3
(JPEG %4%)</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Number marker [next: %1] (click again to reset)</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请先绘制裁剪区域</source>
        <translation>Please draw the crop area first</translation>
    </message>
    <message>
        <source>✓ 100% 原始尺寸</source>
        <translation>✓ 100% original size</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>Cannot load the image:
%1</translation>
    </message>
    <message>
        <source>图片查看器 - %1 (%2/%3) - Skarbo</source>
        <translation>Image viewer - %1 (%2/%3) - Skarbo</translation>
    </message>
    <message>
        <source>未保存的编辑</source>
        <translation>Unsaved edits</translation>
    </message>
    <message>
        <source>当前图片有未保存的编辑</source>
        <translation>The current image has unsaved edits</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>不再提示，直接切换</source>
        <translation>Don&apos;t ask again, just switch</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再切换？</source>
        <translation>Save the current edits before switching?</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>Save and switch</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再关闭？</source>
        <translation>Save the current edits before closing?</translation>
    </message>
    <message>
        <source>保存并关闭</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>GIF图片 (*.gif)</source>
        <translation>GIF image (*.gif)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>WebP image (*.webp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>SVG矢量图 (*.svg)</source>
        <translation>SVG vector image (*.svg)</translation>
    </message>
    <message>
        <source>ICO图标 (*.ico)</source>
        <translation>ICO icon (*.ico)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>保存图片 (支持格式转换)</source>
        <translation>Save image (format conversion supported)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>图片已保存！

格式转换: %1 → %2
保存路径: %3</source>
        <translation>Image saved!

Format conversion: %1 → %2
Saved to: %3</translation>
    </message>
    <message>
        <source>无法将位图转换为 SVG 矢量格式。

SVG 是矢量图格式，只能从矢量源创建。
您可以选择其他格式（PNG、JPEG、PDF、ICO 等）。</source>
        <translation>A bitmap can&apos;t be converted to SVG vector format.

SVG is a vector format and can only be made from a vector source.
You can choose another format (PNG, JPEG, PDF, ICO, etc.).</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件。</source>
        <translation>Cannot create the PDF file.</translation>
    </message>
    <message>
        <source>图片尺寸过大</source>
        <translation>Image too large</translation>
    </message>
    <message>
        <source>当前图片尺寸: %1 × %2

ICO 图标最大支持 256×256 像素。
是否自动缩放到 256×256？

选择 [否] 将取消保存。</source>
        <translation>Current image size: %1 × %2

ICO icons are at most 256×256 pixels.
Scale it to 256×256 automatically?

Choosing [No] cancels the save.</translation>
    </message>
    <message>
        <source>用户取消保存</source>
        <translation>Save cancelled by the user</translation>
    </message>
    <message>
        <source>保存 ICO 文件失败。

可能的原因：
1. Qt ICO 插件未安装
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Failed to save the ICO file.

Possible reasons:
1. The Qt ICO plugin is not installed
2. Not enough disk space
3. No write permission</translation>
    </message>
    <message>
        <source>保存图片失败。

可能的原因：
1. 该格式不支持
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Failed to save the image.

Possible reasons:
1. The format is not supported
2. Not enough disk space
3. No write permission</translation>
    </message>
    <message>
        <source>压缩保存图片</source>
        <translation>Save compressed image</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg);;WebP图片 (*.webp);;所有文件 (*.*)</source>
        <translation>JPEG image (*.jpg *.jpeg);;WebP image (*.webp);;All files (*.*)</translation>
    </message>
    <message>
        <source>无法保存图片。

可能的原因：
1. 磁盘空间不足
2. 没有写入权限
3. 文件路径无效</source>
        <translation>Cannot save the image.

Possible reasons:
1. Not enough disk space
2. No write permission
3. Invalid file path</translation>
    </message>
    <message>
        <source>压缩保存成功</source>
        <translation>Compressed image saved</translation>
    </message>
    <message>
        <source>图片已压缩保存！

尺寸: %1 × %2 像素
质量: %3%
文件大小: %4

保存位置:
%5</source>
        <translation>Image compressed and saved!

Size: %1 × %2 pixels
Quality: %3%
File size: %4

Saved to:
%5</translation>
    </message>
    <message>
        <source>无法打印</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>没有可打印的图片</source>
        <translation>There is no image to print</translation>
    </message>
    <message>
        <source>打印图片</source>
        <translation>Print image</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Print failed</translation>
    </message>
    <message>
        <source>无法连接到打印机，请检查打印机状态</source>
        <translation>Cannot connect to the printer. Please check the printer</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印任务已发送到打印机</source>
        <translation>The print job was sent to the printer</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>OCR 模型正在后台下载中，请稍候...
下载完成后即可使用文字识别功能。</source>
        <translation>The OCR model is downloading in the background, please wait...
Text recognition is available once the download completes.</translation>
    </message>
    <message>
        <source>识别中...</source>
        <translation>Recognizing...</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR in progress</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>The previous text recognition has not finished yet. Please try again shortly.</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR unavailable</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>OCR text recognition is temporarily unavailable</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Download OCR model</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>OCR text recognition needs the model files to be downloaded (about 18MB)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>Download it just once, then use it offline

You can keep using other features during the download; you&apos;ll be notified when it finishes.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Download now</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>OCR 识别</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No text recognized</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>OCR complete</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Recognized text copied to the clipboard</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>OCR failed</translation>
    </message>
    <message>
        <source>需要选择4个角点</source>
        <translation>Four corners must be chosen</translation>
    </message>
    <message>
        <source>所选的四个角点围成的区域太小，请调整角点位置</source>
        <translation>The area inside the four corners is too small. Please move the corners</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>图片矫正完成</source>
        <translation>Image correction complete</translation>
    </message>
    <message>
        <source>进度: %1/4</source>
        <translation>Progress: %1/4</translation>
    </message>
    <message>
        <source>✓ 已选择4个点

可以拖动圆点调整位置

点击&quot;应用矫正&quot;完成</source>
        <translation>✓ 4 points chosen

Drag the dots to adjust them

Click &quot;Apply correction&quot; to finish</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置

当前: %1/4</source>
        <translation>Click the four corners of the image

Any order works
The positions are sorted out automatically

Now: %1/4</translation>
    </message>
    <message>
        <source>大小: %1</source>
        <translation>Size: %1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Width: %1px</translation>
    </message>
    <message>
        <source>缩放: %1% | 滚轮/Ctrl+滚轮:缩放 | 左键拖拽/Space:平移 | 双击:适应/原始 | ESC:退出</source>
        <translation>Zoom: %1% | Wheel/Ctrl+wheel: zoom | Left drag/Space: pan | Double-click: fit/original | ESC: exit</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>Skarbo 无法启动：没有一个只属于本用户的文件夹可以存放它的锁文件。以下文件夹都不能使用（不存在且无法创建、属于其他用户，或其他用户也能进入）：
%1

请在磁盘上腾出空间，或者修正这些文件夹的所有者和权限（只有本用户可以进入），然后重新启动 Skarbo。</source>
        <translation>Skarbo cannot start: there is no folder belonging to this user alone in which to keep its lock file. None of these folders can be used (missing and impossible to create, owned by another user, or open to other users):
%1

Free some disk space or correct these folders&apos; owner and permissions (only this user may enter them), then start Skarbo again.</translation>
    </message>
</context>
<context>
    <name>JsonConfigManager</name>
    <message>
        <source>Skarbo：加密已保存的 AI 服务密钥所用的密钥（%1）</source>
        <translation>Skarbo: the key that seals the saved AI service keys (%1)</translation>
    </message>
</context>
<context>
    <name>KeyringWait</name>
    <message>
        <source>AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。</source>
        <translation>The AI service keys cannot be opened yet: the system keyring is locked. Unlock the keyring and try again.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。</source>
        <translation>Some AI service keys cannot be decrypted. Please enter them again in the AI service settings.</translation>
    </message>
    <message>
        <source>AI 服务密钥不可用</source>
        <translation>AI service keys unavailable</translation>
    </message>
    <message>
        <source>等待系统密钥环…</source>
        <translation>Waiting for the system keyring…</translation>
    </message>
    <message>
        <source>再次请求密钥环</source>
        <translation>Ask the keyring again</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>系统密钥环没有打开（密码提示已被关闭）。已保存的 AI 服务密钥要在系统密钥环解锁后才能打开。点击「再次请求密钥环」重新显示密码提示。</source>
        <translation>The system keyring was not opened (its password prompt was closed). The saved AI service keys open only once the keyring is unlocked. Click &quot;Ask the keyring again&quot; to show the password prompt again.</translation>
    </message>
    <message>
        <source>已保存的 AI 服务密钥将在系统密钥环解锁后打开。系统密钥环的密码提示可能正显示在屏幕上。</source>
        <translation>The saved AI service keys open once the system keyring is unlocked. The keyring&apos;s password prompt may be on the screen now.</translation>
    </message>
</context>
<context>
    <name>LLMServiceWidget</name>
    <message>
        <source>勾选以启用此服务</source>
        <translation>Check to enable this service</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>服务名称，如：DeepSeek、通义千问</source>
        <translation>Service name, e.g. DeepSeek, Qwen</translation>
    </message>
    <message>
        <source>请输入 API Key</source>
        <translation>Enter the API Key</translation>
    </message>
    <message>
        <source>图片处理能力</source>
        <translation>Image handling</translation>
    </message>
    <message>
        <source>🖼️ 多模态模型（支持图片识别）</source>
        <translation>🖼️ Multimodal model (understands images)</translation>
    </message>
    <message>
        <source>模型可以直接识别和分析图片内容，如 GPT-4o、千问3、Claude-3 等</source>
        <translation>The model can recognize and analyze images directly, e.g. GPT-4o, Qwen3, Claude-3</translation>
    </message>
    <message>
        <source>📝 纯文本模型（不支持图片）</source>
        <translation>📝 Text-only model (no images)</translation>
    </message>
    <message>
        <source>系统会先使用OCR提取文字，再发送给模型，如 DeepSeek-Chat 等</source>
        <translation>Text is first extracted with OCR and then sent to the model, e.g. DeepSeek-Chat</translation>
    </message>
    <message>
        <source>新服务</source>
        <translation>New service</translation>
    </message>
    <message>
        <source>将直接发送图片给模型进行识别和分析</source>
        <translation>Images are sent straight to the model for recognition and analysis</translation>
    </message>
    <message>
        <source>将先使用 OCR 提取文字，再发送给模型处理</source>
        <translation>Text is first extracted with OCR, then sent to the model</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>如: %1</source>
        <translation>e.g. %1</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Skarbo - 截图录屏</source>
        <translation>Skarbo - Screenshots and Recording</translation>
    </message>
    <message>
        <source>区域截图 (F1)</source>
        <translation>Region screenshot (F1)</translation>
    </message>
    <message>
        <source>打开图片/视频</source>
        <translation>Open image/video</translation>
    </message>
    <message>
        <source>录制屏幕</source>
        <translation>Record screen</translation>
    </message>
    <message>
        <source>退出确认</source>
        <translation>Confirm exit</translation>
    </message>
    <message>
        <source>当前正在录制，是否要停止录制并退出程序？
未保存的录制将丢失！</source>
        <translation>A recording is in progress. Stop recording and exit?
Unsaved recordings will be lost!</translation>
    </message>
    <message>
        <source>关闭应用</source>
        <translation>Close application</translation>
    </message>
    <message>
        <source>关于 Skarbo</source>
        <translation>About Skarbo</translation>
    </message>
    <message>
        <source>从像素到无限可能</source>
        <translation>From pixels to endless possibilities</translation>
    </message>
    <message>
        <source>一个免费免登录的截图、录屏、OCR工具</source>
        <translation>A free screenshot, screen recording and OCR tool, no sign-in needed</translation>
    </message>
    <message>
        <source>官方网站</source>
        <translation>Official website</translation>
    </message>
    <message>
        <source>剪贴板贴图 (%1)</source>
        <translation>Pin clipboard image (%1)</translation>
    </message>
    <message>
        <source>剪贴板保存到文件夹 (%1)</source>
        <translation>Save clipboard to folder (%1)</translation>
    </message>
    <message>
        <source>⏹ 停止录制 (%1)</source>
        <translation>⏹ Stop recording (%1)</translation>
    </message>
    <message>
        <source>
💡 可在 设置 → 快捷键设置 中更改</source>
        <translation>
💡 Change them in Settings → Hotkeys</translation>
    </message>
    <message>
        <source>快捷键冲突</source>
        <translation>Hotkey conflict</translation>
    </message>
    <message>
        <source>历史截图</source>
        <translation>Screenshot history</translation>
    </message>
    <message>
        <source>🖼️ 快速浏览</source>
        <translation>🖼️ Quick browse</translation>
    </message>
    <message>
        <source>📂 打开历史文件夹</source>
        <translation>📂 Open history folder</translation>
    </message>
    <message>
        <source>📁 更改保存路径...</source>
        <translation>📁 Change save location...</translation>
    </message>
    <message>
        <source>🗑️ 清空历史记录</source>
        <translation>🗑️ Clear history</translation>
    </message>
    <message>
        <source>⏹️ 停止录制</source>
        <translation>⏹️ Stop recording</translation>
    </message>
    <message>
        <source>⏸️ 暂停录制</source>
        <translation>⏸️ Pause recording</translation>
    </message>
    <message>
        <source>设置中心...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Show main window</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>🌙 深色主题</source>
        <translation>🌙 Dark theme</translation>
    </message>
    <message>
        <source>🌐 语言 / Language</source>
        <translation>🌐 Language</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>使用手册</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>反馈与建议</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>打开日志文件</source>
        <translation>Open log files</translation>
    </message>
    <message>
        <source>🌐 官方网站</source>
        <translation>🌐 Official website</translation>
    </message>
    <message>
        <source>关于 Skarbo v%1</source>
        <translation>About Skarbo v%1</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>☀️ 亮色主题</source>
        <translation>☀️ Light theme</translation>
    </message>
    <message>
        <source>语言已切换</source>
        <translation>Language changed</translation>
    </message>
    <message>
        <source>界面语言已切换。部分界面需要重启应用后生效。</source>
        <translation>The interface language has been changed. Some windows change only after a restart.</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</source>
        <translation>All supported files (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>图片/动图 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</source>
        <translation>Images/animations (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.avi *.mov *.mkv);;</source>
        <translation>Videos (*.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>选择图片或视频</source>
        <translation>Choose an image or video</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件不存在：
%1</source>
        <translation>File does not exist:
%1</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>Cannot load the image:
%1</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Play video</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>Play the trimmed video?</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>无法保存剪贴板图片到：
%1</source>
        <translation>Cannot save the clipboard image to:
%1</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save screenshot</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;JPEG图片 (*.jpg);;WebP图片 (*.webp);;BMP图片 (*.bmp);;PDF文件 (*.pdf);;所有文件 (*.*)</source>
        <translation>PNG image (*.png);;JPEG image (*.jpg);;WebP image (*.webp);;BMP image (*.bmp);;PDF file (*.pdf);;All files (*.*)</translation>
    </message>
    <message>
        <source>无法保存截图到指定位置</source>
        <translation>Cannot save the screenshot to that location</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>全屏录制已开始</source>
        <translation>Full-screen recording started</translation>
    </message>
    <message>
        <source>▶️ 恢复录制</source>
        <translation>▶️ Resume recording</translation>
    </message>
    <message>
        <source>Skarbo - 🔴 录制中（按%1停止）</source>
        <translation>Skarbo - 🔴 Recording (press %1 to stop)</translation>
    </message>
    <message>
        <source>🚨 紧急重置完成
所有操作已中止，状态已恢复</source>
        <translation>🚨 Emergency reset done
Every operation was stopped and the state restored</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>滚动截图正在进行中</source>
        <translation>A scrolling screenshot is in progress</translation>
    </message>
    <message>
        <source>保存滚动截图</source>
        <translation>Save scrolling screenshot</translation>
    </message>
    <message>
        <source>选择历史截图保存位置</source>
        <translation>Choose where to keep the screenshot history</translation>
    </message>
    <message>
        <source>迁移历史截图</source>
        <translation>Move screenshot history</translation>
    </message>
    <message>
        <source>检测到历史截图文件夹有 %1 张截图</source>
        <translation>The history folder holds %1 screenshots</translation>
    </message>
    <message>
        <source>是否迁移到新位置？</source>
        <translation>Move them to the new location?</translation>
    </message>
    <message>
        <source>迁移</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>不迁移</source>
        <translation>Don&apos;t move</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在迁移历史截图...</source>
        <translation>Moving screenshot history...</translation>
    </message>
    <message>
        <source>迁移中</source>
        <translation>Moving</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>部分文件迁移失败，请检查新位置的权限。</source>
        <translation>Some files could not be moved. Please check the permissions of the new location.</translation>
    </message>
    <message>
        <source>历史记录为空，无需清空。</source>
        <translation>The history is empty; nothing to clear.</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Confirm clear</translation>
    </message>
    <message>
        <source>将删除 %1 张历史截图</source>
        <translation>%1 history screenshots will be deleted</translation>
    </message>
    <message>
        <source>此操作不可恢复，确定要继续吗？</source>
        <translation>This can&apos;t be undone. Continue?</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除了 %1 张截图，%2 张删除失败。</source>
        <translation>Deleted %1 screenshots; %2 could not be deleted.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>已清空 %1 张历史截图。</source>
        <translation>Cleared %1 history screenshots.</translation>
    </message>
    <message>
        <source>历史截图数据库已损坏，已另存为 %1，并已根据截图文件重建历史记录。</source>
        <translation>The screenshot history database was damaged. It was kept as %1, and the history was rebuilt from the screenshot files.</translation>
    </message>
    <message>
        <source>历史截图数据库无法写入：新的截图仍会保存为图片，但不会出现在历史记录中。</source>
        <translation>The screenshot history database cannot be written: new screenshots are still saved as images, but they do not appear in the history.</translation>
    </message>
    <message>
        <source>历史截图数据库无法打开：缺少 Qt 的 SQLite 驱动（%1），请安装软件包 %2。新的截图仍会保存为图片，但历史记录、搜索和文字索引不可用。</source>
        <translation>The screenshot history database cannot be opened: Qt&apos;s SQLite driver (%1) is missing. Please install the package %2. New screenshots are still saved as images, but the history, its search and the text index are unavailable.</translation>
    </message>
    <message>
        <source>已恢复中断的录制</source>
        <translation>Interrupted recording recovered</translation>
    </message>
    <message>
        <source>设置无法保存（磁盘空间不足或没有写入权限）：原来的设置文件保持不变，本次更改只在程序退出前有效。</source>
        <translation>The settings cannot be saved (the disk is full or not writable): the previous settings file stays as it was, and this change lasts only until the program exits.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密（加密所用的密钥既不在系统密钥环中，也不在密钥文件 secret.key 中，或已损坏、无法读取），这些服务暂时不可用。加密的密钥仍保留在 ai_credentials.json 中；请在能访问系统密钥环的桌面会话中启动，或恢复密钥文件，或在 AI 服务设置中重新填写密钥。</source>
        <translation>Some AI service keys cannot be decrypted (the key that sealed them is neither in the desktop keyring nor in the key file secret.key, or it is damaged or unreadable); these services are unavailable for now. The sealed keys stay in ai_credentials.json: start the program in a desktop session that can reach the keyring, restore the key file, or enter the keys again in the AI service settings.</translation>
    </message>
    <message>
        <source>设置文件</source>
        <translation>Settings files</translation>
    </message>
    <message>
        <source>录制已停止，正在生成视频文件。
现在退出，这段录制会在下次启动程序时恢复，保存到：
%1

是否仍要退出程序？</source>
        <translation>The recording has stopped and its video file is being made.
If you exit now, this recording is recovered the next time the program starts and saved to:
%1

Exit anyway?</translation>
    </message>
    <message>
        <source>上次的录制在程序退出时没有完成，已录制的内容已恢复并保存到：
%1</source>
        <translation>The last recording was not finished when the program exited. What was recorded has been recovered and saved to:
%1</translation>
    </message>
    <message>
        <source>系统密钥环还没有交出加密 AI 服务密钥所用的密钥（密钥环已锁定、拒绝访问或没有响应）。由密钥环加密的 AI 服务密钥在密钥环解锁之前无法使用，解锁后即可使用，无需重新启动；它们仍保留在 ai_credentials.json 中。在此之前新填写的密钥由密钥文件 secret.key 加密。</source>
        <translation>The system keyring has not yet given the key that seals the AI service keys (the keyring is locked, refused access or does not respond). The AI service keys sealed by the keyring cannot be used until it is unlocked, and can be used as soon as it is, without a restart; they stay in ai_credentials.json. Keys entered until then are sealed with the key file secret.key.</translation>
    </message>
    <message>
        <source>区域截图</source>
        <translation>Region screenshot</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>上次中断的录制无法保存到保存文件夹、视频文件夹或主文件夹（无法写入或空间已满），暂时留在：
%1

请腾出空间后重新启动程序，或尽快把它复制到其他位置。</source>
        <translation>The recording interrupted last time cannot be saved to the save folder, the Videos folder or the home folder (not writable or full). For now it stays in:
%1

Free some space and start the program again, or copy it elsewhere soon.</translation>
    </message>
    <message>
        <source>中断的录制无法恢复</source>
        <translation>Interrupted recording not recovered</translation>
    </message>
    <message>
        <source>显示器发生了变化，本次选区已取消。</source>
        <translation>The monitors changed, so this selection was cancelled.</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上，录制已取消。</source>
        <translation>The area to record is no longer on any monitor. The recording was cancelled.</translation>
    </message>
    <message>
        <source>显示器已变化</source>
        <translation>Monitors changed</translation>
    </message>
    <message>
        <source>录制中有部分片段已损坏，无法恢复。这些片段按原样保留在：
%1</source>
        <translation>Some segments of the recording are damaged and could not be recovered. They are kept as they were in:
%1</translation>
    </message>
    <message>
        <source>上次中断的录制这次没能及时读取（系统繁忙），下次启动程序时会再次恢复。它暂时留在：
%1</source>
        <translation>The interrupted recording could not be read in time (the system is busy); it will be recovered at the next start of the program. For now it stays in:
%1</translation>
    </message>
    <message>
        <source>中断的录制只恢复了一部分</source>
        <translation>The interrupted recording was only partly recovered</translation>
    </message>
    <message>
        <source>中断的录制将在下次启动时恢复</source>
        <translation>The interrupted recording will be recovered at the next start</translation>
    </message>
    <message>
        <source>您选择的路径与当前路径相同。</source>
        <translation>The folder you chose is the current one.</translation>
    </message>
    <message>
        <source>选择的文件夹不可写，请选择其他位置。</source>
        <translation>The chosen folder cannot be written to. Please choose another location.</translation>
    </message>
    <message>
        <source>截图 (%1)</source>
        <translation>Screenshot (%1)</translation>
    </message>
    <message>
        <source>录制 (%1)</source>
        <translation>Record (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Extract table (%1)</translation>
    </message>
    <message>
        <source>提取公式 (%1)</source>
        <translation>Extract formula (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Translate (%1)</translation>
    </message>
    <message>
        <source>解读 (%1)</source>
        <translation>Smart analysis (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>AI chat (%1)</translation>
    </message>
    <message>
        <source>再按 %1 停止录制
右键托盘图标也可停止</source>
        <translation>Press %1 again to stop recording
or right-click the tray icon to stop it</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Recording error</translation>
    </message>
    <message>
        <source>区域录制已开始</source>
        <translation>Region recording started</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>截图已保存到:
%1</source>
        <translation>The screenshot was saved to:
%1</translation>
    </message>
    <message>
        <source>💬 QQ群：%1</source>
        <translation>💬 QQ group: %1</translation>
    </message>
    <message>
        <source>欢迎加入 Skarbo 用户交流群！

QQ群号: %1
✅ 群号已复制到剪贴板

━━━━━━━━━━━━━━━━━━━━━━

• 反馈问题和建议
• 获取使用帮助
• 了解最新功能
</source>
        <translation>Welcome to the Skarbo user group!

QQ group: %1
✅ The group number was copied to the clipboard

━━━━━━━━━━━━━━━━━━━━━━

• Report problems and make suggestions
• Get help
• Learn about new features
</translation>
    </message>
    <message>
        <source>紧急重置 (%1)</source>
        <translation>Emergency reset (%1)</translation>
    </message>
    <message>
        <source>
⏳ 被其他程序占用的快捷键会在它放开后自动恢复</source>
        <translation>
⏳ Keys held by another program come back by themselves once it lets go of them</translation>
    </message>
    <message>
        <source>请先完成当前的滚动截图，再开始新的滚动截图。</source>
        <translation>Finish the current scrolling screenshot before starting a new one.</translation>
    </message>
    <message>
        <source>此版本未配置更新检查地址，无法检查更新。</source>
        <translation>This build has no update address configured, so it cannot check for updates.</translation>
    </message>
</context>
<context>
    <name>MaskSettingsDialog</name>
    <message>
        <source>遮罩设置</source>
        <translation>Mask settings</translation>
    </message>
    <message>
        <source>启用截图遮罩</source>
        <translation>Enable the screenshot mask</translation>
    </message>
    <message>
        <source>遮罩不透明度</source>
        <translation>Mask opacity</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>缺少必要的运行库（Visual C++ Redistributable）

请安装后重启程序：
</source>
        <translation>A required runtime library is missing (Visual C++ Redistributable)

Install it and restart the program:
</translation>
    </message>
    <message>
        <source>OCR 初始化失败：%1

请检查模型文件是否完整</source>
        <translation>OCR initialization failed: %1

Please check that the model files are complete</translation>
    </message>
    <message>
        <source>OCR 初始化失败（未知错误）

可能是缺少 Visual C++ Redistributable
请访问：</source>
        <translation>OCR initialization failed (unknown error)

The Visual C++ Redistributable may be missing
Please visit:</translation>
    </message>
    <message>
        <source>OCR 初始化失败，原因未知</source>
        <translation>OCR initialization failed, reason unknown</translation>
    </message>
    <message>
        <source>OCR 正在处理中，请稍候重试</source>
        <translation>OCR is busy, please try again shortly</translation>
    </message>
</context>
<context>
    <name>OcrResultWindow</name>
    <message>
        <source>🔧 自定义</source>
        <translation>🔧 Custom</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 Local OCR service</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Show the image area</translation>
    </message>
    <message>
        <source>复制文本到剪贴板 (Ctrl+C)</source>
        <translation>Copy text to the clipboard (Ctrl+C)</translation>
    </message>
    <message>
        <source>切换到HTML（保留格式）</source>
        <translation>Switch to HTML (keeps formatting)</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶 (Ctrl+T)</source>
        <translation>Toggle always on top (Ctrl+T)</translation>
    </message>
    <message>
        <source>保存图片到本地</source>
        <translation>Save the image to disk</translation>
    </message>
    <message>
        <source>切换到纯文本（可编辑）</source>
        <translation>Switch to plain text (editable)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Nothing to copy</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ Copied</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>WebP image (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>无法保存图片，请检查文件路径是否有效</source>
        <translation>Cannot save the image. Please check that the file path is valid</translation>
    </message>
    <message>
        <source>窗口已置顶，点击取消置顶 (Ctrl+T)</source>
        <translation>Window is on top; click to release (Ctrl+T)</translation>
    </message>
    <message>
        <source>窗口未置顶，点击置顶 (Ctrl+T)</source>
        <translation>Window is not on top; click to keep it on top (Ctrl+T)</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Reset layout</translation>
    </message>
    <message>
        <source>📌 取消置顶</source>
        <translation>📌 Not on top</translation>
    </message>
    <message>
        <source>📌 置顶窗口</source>
        <translation>📌 Always on top</translation>
    </message>
    <message>
        <source>📋 复制选中</source>
        <translation>📋 Copy selection</translation>
    </message>
    <message>
        <source>📄 复制全部</source>
        <translation>📄 Copy all</translation>
    </message>
    <message>
        <source>📝 切换到纯文本（可编辑）</source>
        <translation>📝 Switch to plain text (editable)</translation>
    </message>
    <message>
        <source>🌐 切换到HTML（保留格式）</source>
        <translation>🌐 Switch to HTML (keeps formatting)</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Hide image</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Show image</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Hide text pane</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Show text pane</translation>
    </message>
    <message>
        <source>Aa 显示OCR叠加</source>
        <translation>Aa Show OCR overlay</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Recognition result</translation>
    </message>
    <message>
        <source>复制文本到剪贴板</source>
        <translation>Copy text to the clipboard</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶</source>
        <translation>Toggle always on top</translation>
    </message>
</context>
<context>
    <name>PipPreviewWindow</name>
    <message>
        <source>摄像头启动中...</source>
        <translation>Starting camera...</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>无法创建（%1）</source>
        <translation>cannot be created (%1)</translation>
    </message>
    <message>
        <source>这个名称已被一个链接占用</source>
        <translation>the name is taken by a link</translation>
    </message>
    <message>
        <source>这个名称已被一个文件占用</source>
        <translation>the name is taken by a file</translation>
    </message>
    <message>
        <source>这个文件夹属于另一个用户</source>
        <translation>the folder belongs to another user</translation>
    </message>
    <message>
        <source>无法把这个文件夹设为仅自己可用</source>
        <translation>the folder cannot be made private to you</translation>
    </message>
    <message>
        <source>没有可用的临时文件夹，无法录制或处理视频。以下文件夹都不能使用：
%1

请在磁盘上腾出空间，或者删除、改名占用这些名称的文件或链接（或修正文件夹的所有者），然后重试。</source>
        <translation>No temporary folder can be used, so videos cannot be recorded or processed. None of these folders can be used:
%1

Make room on the disk, or delete or rename the file or link that takes these names (or fix the folder&apos;s owner), then try again.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>文件路径中含有换行符：%1</source>
        <translation>The file path contains a line break: %1</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>AVI 视频</source>
        <translation>AVI video</translation>
    </message>
    <message>
        <source>保存 AVI 视频</source>
        <translation>Save AVI video</translation>
    </message>
    <message>
        <source>MOV 视频</source>
        <translation>MOV video</translation>
    </message>
    <message>
        <source>保存 MOV 视频</source>
        <translation>Save MOV video</translation>
    </message>
    <message>
        <source>WebM 视频</source>
        <translation>WebM video</translation>
    </message>
    <message>
        <source>保存 WebM 视频</source>
        <translation>Save WebM video</translation>
    </message>
    <message>
        <source>GIF 动图</source>
        <translation>GIF animation</translation>
    </message>
    <message>
        <source>保存 GIF 动图</source>
        <translation>Save GIF animation</translation>
    </message>
    <message>
        <source>MP3 音频</source>
        <translation>MP3 audio</translation>
    </message>
    <message>
        <source>保存 MP3 音频</source>
        <translation>Save MP3 audio</translation>
    </message>
    <message>
        <source>WAV 音频</source>
        <translation>WAV audio</translation>
    </message>
    <message>
        <source>保存 WAV 音频</source>
        <translation>Save WAV audio</translation>
    </message>
    <message>
        <source>FLAC 音频</source>
        <translation>FLAC audio</translation>
    </message>
    <message>
        <source>保存 FLAC 音频</source>
        <translation>Save FLAC audio</translation>
    </message>
    <message>
        <source>AAC 音频</source>
        <translation>AAC audio</translation>
    </message>
    <message>
        <source>保存 AAC 音频</source>
        <translation>Save AAC audio</translation>
    </message>
    <message>
        <source>OGG 音频</source>
        <translation>OGG audio</translation>
    </message>
    <message>
        <source>保存 OGG 音频</source>
        <translation>Save OGG audio</translation>
    </message>
    <message>
        <source>MP4 视频</source>
        <translation>MP4 video</translation>
    </message>
    <message>
        <source>保存 MP4 视频</source>
        <translation>Save MP4 video</translation>
    </message>
    <message>
        <source>&lt;h3&gt;检测到缺少运行时组件&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Missing runtime components&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;程序需要以下系统运行库组件：&lt;/p&gt;</source>
        <translation>&lt;p&gt;The program needs the following system runtime components:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;这可能导致程序无法正常运行或崩溃。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Without them the program may not work properly or may crash.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;建议立即下载并安装缺少的运行库。&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Download and install the missing runtime libraries now.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;安装过程只需 1-2 分钟，安装后程序将正常运行。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Installing takes only 1-2 minutes; afterwards the program runs normally.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skarbo - 缺少运行时组件</source>
        <translation>Skarbo - Missing runtime components</translation>
    </message>
    <message>
        <source>立即下载安装</source>
        <translation>Download and install</translation>
    </message>
    <message>
        <source>稍后提醒</source>
        <translation>Remind me later</translation>
    </message>
</context>
<context>
    <name>RecorderControlWindow</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>录屏控制</source>
        <translation>Recording controls</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Pause recording (%1)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>画笔工具</source>
        <translation>Pen tool</translation>
    </message>
    <message>
        <source>直线工具</source>
        <translation>Line tool</translation>
    </message>
    <message>
        <source>箭头工具</source>
        <translation>Arrow tool</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Circle tool</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Rectangle tool</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>样式（颜色和粗细）</source>
        <translation>Style (color and width)</translation>
    </message>
    <message>
        <source>正在处理录制文件，请稍候...</source>
        <translation>Processing the recording, please wait...</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Confirm close</translation>
    </message>
    <message>
        <source>录制正在进行中，关闭窗口将停止录制。
确定要关闭吗？</source>
        <translation>A recording is in progress; closing the window stops it.
Close anyway?</translation>
    </message>
    <message>
        <source>性能：优秀 ✓
录制流畅，无需调整</source>
        <translation>Performance: excellent ✓
Recording runs smoothly, nothing to adjust</translation>
    </message>
    <message>
        <source>性能：良好
轻微性能损失，可继续录制</source>
        <translation>Performance: good
Slight performance loss, recording can go on</translation>
    </message>
    <message>
        <source>性能：一般
建议：
• 降低视频质量
• 关闭特效显示
自适应帧率正在自动调整</source>
        <translation>Performance: fair
Suggestions:
• Lower the video quality
• Turn off effect overlays
Adaptive frame rate is adjusting automatically</translation>
    </message>
    <message>
        <source>性能：较差 ⚠
严重丢帧！建议立即优化：

1. 缩小录制区域（最有效）
2. 降低视频质量设置
3. 关闭鼠标点击/按键显示
4. 降低目标帧率（30→15fps）
5. 关闭其他后台程序

自适应帧率已自动调整，但手动优化效果更佳</source>
        <translation>Performance: poor ⚠
Heavy frame drops! Optimize now:

1. Shrink the recorded region (most effective)
2. Lower the video quality setting
3. Turn off mouse click/key display
4. Lower the target frame rate (30→15fps)
5. Close other background programs

Adaptive frame rate has adjusted automatically, but manual tuning works better</translation>
    </message>
    <message>
        <source>恢复录制 (%1)</source>
        <translation>Resume recording (%1)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Recording error</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>正在处理录制文件...</source>
        <translation>Processing the recording...</translation>
    </message>
    <message>
        <source>正在处理录制文件... %1%</source>
        <translation>Processing the recording... %1%</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Processing failed</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RecordingFiles</name>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>MKV 视频 (*.mkv)</source>
        <translation>MKV video (*.mkv)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>保存GIF</source>
        <translation>Save GIF</translation>
    </message>
    <message>
        <source>保存视频</source>
        <translation>Save video</translation>
    </message>
</context>
<context>
    <name>RecordingFinishedDialog</name>
    <message>
        <source>录制完成</source>
        <translation>Recording finished</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>%1 %2录制完成！</source>
        <translation>%1 %2 recording finished!</translation>
    </message>
    <message>
        <source>%1已保存到：</source>
        <translation>%1 saved to:</translation>
    </message>
    <message>
        <source>🖼️ 打开</source>
        <translation>🖼️ Open</translation>
    </message>
    <message>
        <source>▶️ 打开</source>
        <translation>▶️ Open</translation>
    </message>
    <message>
        <source>✂️ 编辑</source>
        <translation>✂️ Edit</translation>
    </message>
    <message>
        <source>📂 打开文件夹</source>
        <translation>📂 Open folder</translation>
    </message>
    <message>
        <source>GIF文件不支持编辑</source>
        <translation>GIF files can&apos;t be edited</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Play video</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>Play the trimmed video?</translation>
    </message>
</context>
<context>
    <name>RecordingHotkeyHintWindow</name>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>穿透</source>
        <translation>Click-through</translation>
    </message>
    <message>
        <source>退出标注</source>
        <translation>Exit annotation</translation>
    </message>
</context>
<context>
    <name>RecordingSave</name>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>This location is read-only (a read-only disk or mount); files cannot be written there.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>You do not have permission to write files in this folder.</translation>
    </message>
    <message>
        <source>磁盘空间已满，请换一个位置或腾出空间后再试。</source>
        <translation>The disk is full. Choose another location or free some space, then try again.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>This folder does not exist.</translation>
    </message>
    <message>
        <source>请检查路径是否有效，是否有写入权限。</source>
        <translation>Please check that the path is valid and writable.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>无法保存文件到：
%1

%2</source>
        <translation>Cannot save the file to:
%1

%2</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存。</source>
        <translation>The recording is not lost. Please choose another location to save it.</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存；取消则保存到：
%1</source>
        <translation>The recording is not lost. Please choose another location to save it; if you cancel, it is saved to:
%1</translation>
    </message>
    <message>
        <source>选择其他位置...</source>
        <translation>Choose another location...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>录制已保留</source>
        <translation>Recording kept</translation>
    </message>
    <message>
        <source>录制没有保存到所选的位置，已保存到：
%1</source>
        <translation>The recording was not saved to the chosen location. It was saved to:
%1</translation>
    </message>
    <message>
        <source>录制无法保存到视频文件夹或主文件夹，暂时留在：
%1

临时文件夹会在关机后清空，请尽快把它复制到其他位置。</source>
        <translation>The recording could not be saved to the Videos folder or the home folder. For now it stays at:
%1

The temporary folder is emptied at shutdown; copy the file somewhere else soon.</translation>
    </message>
    <message>
        <source>录制提前结束</source>
        <translation>Recording ended early</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsWidget</name>
    <message>
        <source>🔍 正在检测...</source>
        <translation>🔍 Detecting...</translation>
    </message>
    <message>
        <source>不使用摄像头</source>
        <translation>No camera</translation>
    </message>
    <message>
        <source>✅ 检测到 %1 个摄像头</source>
        <translation>✅ %1 cameras found</translation>
    </message>
    <message>
        <source>❌ 未检测到摄像头</source>
        <translation>❌ No camera found</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Preview failed</translation>
    </message>
    <message>
        <source>请先选择一个摄像头设备</source>
        <translation>Please choose a camera first</translation>
    </message>
    <message>
        <source>🔍 正在预览...</source>
        <translation>🔍 Previewing...</translation>
    </message>
    <message>
        <source>❌ 摄像头启动失败</source>
        <translation>❌ Camera failed to start</translation>
    </message>
    <message>
        <source>无法获取摄像头图像帧！

请检查摄像头是否正常工作。</source>
        <translation>Cannot get frames from the camera!

Please check that the camera works.</translation>
    </message>
    <message>
        <source>❌ 预览失败</source>
        <translation>❌ Preview failed</translation>
    </message>
    <message>
        <source>✅ 预览成功</source>
        <translation>✅ Preview works</translation>
    </message>
    <message>
        <source>📹 摄像头预览</source>
        <translation>📹 Camera preview</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>🔍 正在检测编码器...</source>
        <translation>🔍 Detecting encoders...</translation>
    </message>
    <message>
        <source>🔍 正在测试 %1 ...</source>
        <translation>🔍 Testing %1 ...</translation>
    </message>
    <message>
        <source>
可用：%1</source>
        <translation>
Available: %1</translation>
    </message>
    <message>
        <source>❌ 未检测到任何可用编码器</source>
        <translation>❌ No usable encoder found</translation>
    </message>
    <message>
        <source>✅ 推荐：%1</source>
        <translation>✅ Recommended: %1</translation>
    </message>
    <message>
        <source>ℹ️ 硬件编码不可用，将使用 CPU编码</source>
        <translation>ℹ️ Hardware encoding unavailable; CPU encoding will be used</translation>
    </message>
    <message>
        <source>✅ 当前：%1</source>
        <translation>✅ Current: %1</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Current: %1</translation>
    </message>
    <message>
        <source>🎬 视频质量</source>
        <translation>🎬 Video quality</translation>
    </message>
    <message>
        <source>清晰（文件较大，质量最好）</source>
        <translation>Sharp (larger files, best quality)</translation>
    </message>
    <message>
        <source>均衡（推荐，文件适中）</source>
        <translation>Balanced (recommended, medium files)</translation>
    </message>
    <message>
        <source>压缩（文件最小，质量稍降）</source>
        <translation>Compact (smallest files, slightly lower quality)</translation>
    </message>
    <message>
        <source>🔊 录制声音</source>
        <translation>🔊 Record sound</translation>
    </message>
    <message>
        <source>静音（无声音）</source>
        <translation>Mute (no sound)</translation>
    </message>
    <message>
        <source>系统声音（推荐）</source>
        <translation>System audio (recommended)</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>系统声音 + 麦克风</source>
        <translation>System audio + microphone</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Detect microphones</translation>
    </message>
    <message>
        <source>录音测试</source>
        <translation>Test recording</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>未检测</source>
        <translation>Not detected</translation>
    </message>
    <message>
        <source>📼 输出格式</source>
        <translation>📼 Output format</translation>
    </message>
    <message>
        <source>MP4 视频（推荐，兼容性好）</source>
        <translation>MP4 video (recommended, widely compatible)</translation>
    </message>
    <message>
        <source>MKV 视频（高级，可靠性更好）</source>
        <translation>MKV video (advanced, more robust)</translation>
    </message>
    <message>
        <source>GIF 动图（仅区域录制）</source>
        <translation>GIF animation (region recording only)</translation>
    </message>
    <message>
        <source>🎨 GIF 高级设置</source>
        <translation>🎨 Advanced GIF settings</translation>
    </message>
    <message>
        <source>GIF 最大宽度：</source>
        <translation>GIF max width:</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>(0 = 不限制，原始尺寸)</source>
        <translation>(0 = no limit, original size)</translation>
    </message>
    <message>
        <source>启用高质量调色板（色彩更好，文件稍大）</source>
        <translation>High-quality palette (better colors, slightly larger file)</translation>
    </message>
    <message>
        <source>💡 说明：
• 限制宽度可以减小 GIF 文件大小
• 高质量调色板会让 GIF 色彩更丰富，但文件稍大
• 0（不限制）会根据视频质量自动选择最佳分辨率
  - 压缩: 最大 800px
  - 均衡: 最大 1280px (推荐)
  - 清晰: 最大 1920px</source>
        <translation>💡 Notes:
• Limiting the width makes GIF files smaller
• A high-quality palette gives richer colors but a slightly larger file
• 0 (no limit) picks the best resolution from the video quality
  - Compact: at most 800px
  - Balanced: at most 1280px (recommended)
  - Sharp: at most 1920px</translation>
    </message>
    <message>
        <source>🎯 录制模式</source>
        <translation>🎯 Recording mode</translation>
    </message>
    <message>
        <source>区域录制（选择特定区域）</source>
        <translation>Region recording (a chosen area)</translation>
    </message>
    <message>
        <source>全屏录制（整个屏幕）</source>
        <translation>Full-screen recording (the whole screen)</translation>
    </message>
    <message>
        <source>🎞️ 帧率（每秒帧数）</source>
        <translation>🎞️ Frame rate (frames per second)</translation>
    </message>
    <message>
        <source>帧率：</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source>6fps（超低帧率，文件最小）</source>
        <translation>6fps (very low, smallest files)</translation>
    </message>
    <message>
        <source>10 fps（省性能）</source>
        <translation>10 fps (saves performance)</translation>
    </message>
    <message>
        <source>15 fps（✨视频推荐，清晰流畅）</source>
        <translation>15 fps (✨recommended, sharp and smooth)</translation>
    </message>
    <message>
        <source>20 fps（更流畅）</source>
        <translation>20 fps (smoother)</translation>
    </message>
    <message>
        <source>30 fps（最流畅，高性能）</source>
        <translation>30 fps (smoothest, needs a fast machine)</translation>
    </message>
    <message>
        <source>💡 提示：15fps适合大多数场景，音视频自动同步保证流畅</source>
        <translation>💡 15fps suits most uses; audio and video stay in sync</translation>
    </message>
    <message>
        <source>禁用自适应帧率（强制保持设定帧率）</source>
        <translation>Keep the set frame rate (no adaptive lowering)</translation>
    </message>
    <message>
        <source>默认情况下，如果系统性能不足，会自动降低帧率以保证录制流畅。
启用此选项可强制保持设定的帧率，但可能导致掉帧或卡顿。
推荐：性能较好的电脑可以启用此选项以获得稳定帧率。</source>
        <translation>By default the frame rate is lowered automatically when the system is too slow, to keep recording smooth.
This option always keeps the set frame rate, which may cause dropped frames or stutter.
Recommended: enable it on fast computers for a steady frame rate.</translation>
    </message>
    <message>
        <source>优先使用硬件编码（推荐，降低CPU占用）</source>
        <translation>Prefer hardware encoding (lower CPU use)</translation>
    </message>
    <message>
        <source>如遇花屏/黑屏/启动失败，可关闭后使用兼容模式（CPU编码）</source>
        <translation>If you get a garbled/black screen or recording fails to start, turn this off to use compatibility mode (CPU encoding)</translation>
    </message>
    <message>
        <source>🔍 检测可用编码器</source>
        <translation>🔍 Detect available encoders</translation>
    </message>
    <message>
        <source>录制效果</source>
        <translation>Recording effects</translation>
    </message>
    <message>
        <source>录制时显示鼠标光标</source>
        <translation>Show the mouse cursor in recordings</translation>
    </message>
    <message>
        <source>在录制的视频中绘制鼠标光标，关闭后视频中不显示鼠标</source>
        <translation>Draw the mouse cursor in the recorded video; when off, the video shows no mouse</translation>
    </message>
    <message>
        <source>录制时显示鼠标点击位置（圆圈动画）</source>
        <translation>Show mouse clicks while recording (circle animation)</translation>
    </message>
    <message>
        <source>录制时显示键盘按键（底部居中大字显示）</source>
        <translation>Show key presses (large, bottom center)</translation>
    </message>
    <message>
        <source>全屏录制时显示快捷键提示窗口</source>
        <translation>Hotkey hint window in full-screen recording</translation>
    </message>
    <message>
        <source>全屏录制时显示控制工具栏（不被录入）</source>
        <translation>Control bar in full-screen recording (not recorded)</translation>
    </message>
    <message>
        <source>📸 录制时截图</source>
        <translation>📸 Screenshots while recording</translation>
    </message>
    <message>
        <source>录制时允许截图</source>
        <translation>Allow screenshots while recording</translation>
    </message>
    <message>
        <source>💡 说明：
• ✅ 截图UI会被录制到视频中
• ✅ 适合制作软件教程
• ⚠️ 视频标注功能将不可用</source>
        <translation>💡 Notes:
• ✅ The screenshot UI is recorded into the video
• ✅ Good for software tutorials
• ⚠️ Video annotation will be unavailable</translation>
    </message>
    <message>
        <source>📹 摄像头（画中画）</source>
        <translation>📹 Camera (picture-in-picture)</translation>
    </message>
    <message>
        <source>启用画中画（仅全屏录制）</source>
        <translation>Enable picture-in-picture (full-screen recording only)</translation>
    </message>
    <message>
        <source>选择摄像头:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>请先检测摄像头</source>
        <translation>Detect cameras first</translation>
    </message>
    <message>
        <source>🔍 检测摄像头</source>
        <translation>🔍 Cameras</translation>
    </message>
    <message>
        <source>👁️ 预览摄像头</source>
        <translation>👁️ Preview</translation>
    </message>
    <message>
        <source>🔉 音量控制</source>
        <translation>🔉 Volume</translation>
    </message>
    <message>
        <source>🔊 系统声音:</source>
        <translation>🔊 System audio:</translation>
    </message>
    <message>
        <source>🎤 麦克风:</source>
        <translation>🎤 Microphone:</translation>
    </message>
    <message>
        <source>未检测（点击按钮检测可用编码器）</source>
        <translation>Not detected (click the button)</translation>
    </message>
    <message>
        <source>❌ 麦克风权限未开启，请在系统设置中允许</source>
        <translation>❌ Microphone access is off; allow it in the system settings</translation>
    </message>
    <message>
        <source>❌ 未检测到麦克风设备</source>
        <translation>❌ No microphone detected</translation>
    </message>
    <message>
        <source>🔍 正在检测麦克风...</source>
        <translation>🔍 Detecting microphone...</translation>
    </message>
    <message>
        <source>✅ 已检测到：%1</source>
        <translation>✅ Detected: %1</translation>
    </message>
    <message>
        <source>🎙️ 正在录音测试...</source>
        <translation>🎙️ Test recording...</translation>
    </message>
    <message>
        <source>❌ 录音测试启动失败</source>
        <translation>❌ The test recording could not start</translation>
    </message>
    <message>
        <source>❌ 录音测试超时</source>
        <translation>❌ The test recording timed out</translation>
    </message>
    <message>
        <source>✅ 录音正常</source>
        <translation>✅ Recording works</translation>
    </message>
    <message>
        <source>⚠️ 录音无声或失败</source>
        <translation>⚠️ The recording is silent or failed</translation>
    </message>
    <message>
        <source>摄像头测试失败</source>
        <translation>Camera test failed</translation>
    </message>
    <message>
        <source>无法启动摄像头！

可能原因：
1. 摄像头被其他程序占用
2. 摄像头权限不足
3. 摄像头驱动异常</source>
        <translation>Cannot start the camera!

Possible causes:
1. Another program is using the camera
2. No permission to use the camera
3. A problem with the camera driver</translation>
    </message>
    <message>
        <source>✅ 摄像头工作正常
📷 %1
📐 分辨率：%2 x %3</source>
        <translation>✅ The camera works
📷 %1
📐 Resolution: %2 x %3</translation>
    </message>
    <message>
        <source>h264_nvenc（NVIDIA GPU加速）</source>
        <translation>h264_nvenc (NVIDIA GPU acceleration)</translation>
    </message>
    <message>
        <source>h264_qsv（Intel GPU加速）</source>
        <translation>h264_qsv (Intel GPU acceleration)</translation>
    </message>
    <message>
        <source>h264_amf（AMD GPU加速）</source>
        <translation>h264_amf (AMD GPU acceleration)</translation>
    </message>
    <message>
        <source>libx264（CPU编码）</source>
        <translation>libx264 (CPU encoding)</translation>
    </message>
</context>
<context>
    <name>RegionSelector</name>
    <message>
        <source>Shift:切格式 C:复制色值</source>
        <translation>Shift: format  C: copy color</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>Copied to the clipboard!</translation>
    </message>
    <message>
        <source>拖拽选区，C取色，Tab切换，ESC取消</source>
        <translation>Drag to select, C pick color, Tab switch, ESC cancel</translation>
    </message>
    <message>
        <source>Tab/滚轮切换，单击/Enter确认，ESC取消</source>
        <translation>Tab/wheel switch, click/Enter confirm, ESC cancel</translation>
    </message>
    <message>
        <source>拖拽选择区域，ESC取消</source>
        <translation>Drag to select a region, ESC cancel</translation>
    </message>
    <message>
        <source>拖拽边框调整，ESC取消</source>
        <translation>Drag the border to adjust, ESC cancel</translation>
    </message>
    <message>
        <source>无检测</source>
        <translation>No detection</translation>
    </message>
    <message>
        <source>仅元素模式</source>
        <translation>Elements only</translation>
    </message>
    <message>
        <source>仅窗口模式</source>
        <translation>Windows only</translation>
    </message>
    <message>
        <source>检测模式: %1</source>
        <translation>Detection mode: %1</translation>
    </message>
    <message>
        <source>拖拽选区，ESC取消</source>
        <translation>Drag to select, ESC cancel</translation>
    </message>
    <message>
        <source>·Tab切换</source>
        <translation>·Tab switch</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>暂停录制</source>
        <translation>Pause recording</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>恢复鼠标穿透（按Esc）</source>
        <translation>Restore mouse pass-through (press Esc)</translation>
    </message>
    <message>
        <source>直线标注</source>
        <translation>Line annotation</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Arrow annotation</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Circle annotation</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Rectangle annotation</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Undo annotation</translation>
    </message>
    <message>
        <source>⚪ 准备录制</source>
        <translation>⚪ Ready to record</translation>
    </message>
    <message>
        <source>🔴 录制中</source>
        <translation>🔴 Recording</translation>
    </message>
    <message>
        <source>⏸️ 已暂停</source>
        <translation>⏸️ Paused</translation>
    </message>
    <message>
        <source>恢复录制</source>
        <translation>Resume recording</translation>
    </message>
    <message>
        <source>⏳ 正在处理...</source>
        <translation>⏳ Processing...</translation>
    </message>
    <message>
        <source>恢复鼠标穿透</source>
        <translation>Restore mouse pass-through</translation>
    </message>
    <message>
        <source>拖拽选区，Tab切换，ESC取消</source>
        <translation>Drag to select, Tab switch, ESC cancel</translation>
    </message>
</context>
<context>
    <name>ReplyErrorText</name>
    <message>
        <source>请求无效</source>
        <translation>Bad request</translation>
    </message>
    <message>
        <source>认证失败</source>
        <translation>Authentication failed</translation>
    </message>
    <message>
        <source>访问被拒绝</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>地址不存在</source>
        <translation>Address not found</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Request timed out</translation>
    </message>
    <message>
        <source>请求内容过大</source>
        <translation>Request too large</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Too many requests</translation>
    </message>
    <message>
        <source>服务器内部错误</source>
        <translation>Internal server error</translation>
    </message>
    <message>
        <source>网关错误</source>
        <translation>Bad gateway</translation>
    </message>
    <message>
        <source>服务暂时不可用</source>
        <translation>Service temporarily unavailable</translation>
    </message>
    <message>
        <source>网关超时</source>
        <translation>Gateway timeout</translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation>Server error</translation>
    </message>
    <message>
        <source>请求被拒绝</source>
        <translation>Request refused</translation>
    </message>
    <message>
        <source>服务器返回 HTTP %1（%2）</source>
        <translation>The server returned HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查服务地址和端口</source>
        <translation>Connection refused. Please check the service address and port</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>The server closed the connection</translation>
    </message>
    <message>
        <source>找不到服务器，请检查服务地址</source>
        <translation>Server not found. Please check the service address</translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation>Connecting to the server timed out</translation>
    </message>
    <message>
        <source>服务器在规定时间内没有响应</source>
        <translation>The service did not answer in time</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>SSL connection failed. Please check the network</translation>
    </message>
    <message>
        <source>网络连接中断</source>
        <translation>The network connection was interrupted</translation>
    </message>
    <message>
        <source>重定向次数过多，请检查服务地址</source>
        <translation>Too many redirects. Please check the service address</translation>
    </message>
    <message>
        <source>不支持的地址协议，请检查服务地址</source>
        <translation>Unsupported address scheme. Please check the service address</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接</source>
        <translation>Could not connect through the proxy server</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>The server&apos;s reply could not be read</translation>
    </message>
    <message>
        <source>网络连接失败（错误 %1）</source>
        <translation>Network connection failed (error %1)</translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <source>下划线 (_)</source>
        <translation>Underscore (_)</translation>
    </message>
    <message>
        <source>短横线 (-)</source>
        <translation>Hyphen (-)</translation>
    </message>
    <message>
        <source>点号 (.)</source>
        <translation>Dot (.)</translation>
    </message>
    <message>
        <source>空格 ( )</source>
        <translation>Space ( )</translation>
    </message>
    <message>
        <source>无分隔符</source>
        <translation>No separator</translation>
    </message>
    <message>
        <source>文件名前缀：</source>
        <translation>File name prefix:</translation>
    </message>
    <message>
        <source>分隔符：</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>日期格式：</source>
        <translation>Date format:</translation>
    </message>
    <message>
        <source>💡 预览：</source>
        <translation>💡 Preview:</translation>
    </message>
    <message>
        <source>图片保存设置</source>
        <translation>Image saving</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg)</source>
        <translation>JPEG image (*.jpg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>WebP image (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>GIF 图片 (*.gif)</source>
        <translation>GIF image (*.gif)</translation>
    </message>
    <message>
        <source>默认保存格式：</source>
        <translation>Default format:</translation>
    </message>
    <message>
        <source>图片质量：</source>
        <translation>Image quality:</translation>
    </message>
    <message>
        <source>提示：仅对 JPEG 和 WebP 格式有效。质量越高，图片越清晰，文件越大。双击滑块恢复默认值（90%）。</source>
        <translation>Note: only affects JPEG and WebP. Higher quality means sharper images and larger files. Double-click the slider to restore the default (90%).</translation>
    </message>
    <message>
        <source>Skarbo_截图</source>
        <translation>Skarbo_screenshot</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用各功能的默认前缀（如 Skarbo_screenshot）</source>
        <translation>💡 When the prefix is empty, each feature&apos;s default prefix is used (such as Skarbo_screenshot)</translation>
    </message>
    <message>
        <source>📁 视频保存设置</source>
        <translation>📁 Video saving</translation>
    </message>
    <message>
        <source>Skarbo_录屏</source>
        <translation>Skarbo_录屏</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用默认前缀：Skarbo_录屏</source>
        <translation>💡 When the prefix is empty, the default prefix is used: Skarbo_录屏</translation>
    </message>
    <message>
        <source>历史截图管理</source>
        <translation>Screenshot history</translation>
    </message>
    <message>
        <source>不保留</source>
        <translation>Don&apos;t keep</translation>
    </message>
    <message>
        <source>永久保留</source>
        <translation>Keep forever</translation>
    </message>
    <message>
        <source>保留一周</source>
        <translation>Keep one week</translation>
    </message>
    <message>
        <source>保留一个月</source>
        <translation>Keep one month</translation>
    </message>
    <message>
        <source>保留三个月</source>
        <translation>Keep three months</translation>
    </message>
    <message>
        <source>历史保留策略：</source>
        <translation>History retention:</translation>
    </message>
    <message>
        <source>💡 设置后，打开历史截图浏览时会自动在后台清理超期的截图文件</source>
        <translation>💡 Once set, expired screenshots are cleaned up in the background whenever the screenshot history is opened</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>确认替换</source>
        <translation>Confirm Replace</translation>
    </message>
    <message>
        <source>“%1”已存在。
要替换它吗？</source>
        <translation>“%1” already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>所在文件夹：%1
替换后原来的文件将无法恢复。</source>
        <translation>Folder: %1
The existing file cannot be recovered once it is replaced.</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>另选文件名</source>
        <translation>Choose Another Name</translation>
    </message>
    <message>
        <source>无法把图片写成这种格式。</source>
        <translation>The image cannot be written in this format.</translation>
    </message>
    <message>
        <source>磁盘空间已满。</source>
        <translation>The disk is full (no space left on the device).</translation>
    </message>
    <message>
        <source>文件超过了这个位置允许的大小。</source>
        <translation>The file is larger than this location allows.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>You do not have permission to write files in this folder.</translation>
    </message>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>This location is read-only (a read-only disk or mount); files cannot be written there.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>This folder does not exist.</translation>
    </message>
    <message>
        <source>原因不明。</source>
        <translation>The cause is unknown.</translation>
    </message>
    <message>
        <source>系统的说明：%1</source>
        <translation>The system says: %1</translation>
    </message>
    <message>
        <source>无法写入：%1
原因：%2

图片没有丢失，请另选一个位置保存。</source>
        <translation>Could not write: %1
Cause: %2

The image is not lost: choose another location to save it.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>录制区域未设置</source>
        <translation>No recording region set</translation>
    </message>
    <message>
        <source>输出路径未设置</source>
        <translation>No output path set</translation>
    </message>
    <message>
        <source>无法启动视频编码器</source>
        <translation>Cannot start the video encoder</translation>
    </message>
    <message>
        <source>未检测到摄像头，无法启用画中画录制。
请连接摄像头后重试。</source>
        <translation>No camera found; picture-in-picture recording can&apos;t be enabled.
Please connect a camera and try again.</translation>
    </message>
    <message>
        <source>性能警告</source>
        <translation>Performance warning</translation>
    </message>
    <message>
        <source>检测到您正在进行全屏录制，但未配置硬件编码器。

当前状态：
• 录制分辨率：%1x%2
• 编码器：CPU软件编码（libx264）
• 预期结果：系统卡顿、帧率下降

强烈建议：
1. 点击设置 → 录制设置 → 🔍 检测可用编码器
2. 确保显卡驱动已更新（NVIDIA/Intel/AMD）
3. 或使用区域录制代替全屏录制

如仍要录制，建议将帧率降至15fps，视频质量设为&apos;压缩&apos;</source>
        <translation>You are recording the full screen without a hardware encoder configured.

Current state:
• Recording resolution: %1x%2
• Encoder: CPU software encoding (libx264)
• Expected result: system lag, lower frame rate

Strongly recommended:
1. Click Settings → Recording → 🔍 Detect available encoders
2. Make sure the graphics driver is up to date (NVIDIA/Intel/AMD)
3. Or record a region instead of the full screen

If you still want to record, lower the frame rate to 15fps and set the video quality to &apos;Compact&apos;</translation>
    </message>
    <message>
        <source>处理中: %1/%2秒</source>
        <translation>Processing: %1/%2 s</translation>
    </message>
    <message>
        <source>未获得麦克风权限，无法录制麦克风声音。

请在系统的声音设置中确认输入设备可用，并允许 Skarbo 或 ffmpeg 访问麦克风。

修改后请重启应用再试。</source>
        <translation>No microphone permission; the microphone can&apos;t be recorded.

Please check in the system&apos;s sound settings that the input device is available, and allow Skarbo or ffmpeg to use the microphone.

Restart the application after the change.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制已停止。已录制的内容会被保留。</source>
        <translation>The video encoder (ffmpeg) quit unexpectedly and recording stopped. What was recorded is kept.</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>请稍候...
组件下载完成后即可使用录屏功能。</source>
        <translation>Please wait...
Screen recording is available once the component has downloaded.</translation>
    </message>
    <message>
        <source>下载录制组件</source>
        <translation>Download recording component</translation>
    </message>
    <message>
        <source>屏幕录制功能需要下载视频编码工具（约 94MB）</source>
        <translation>Screen recording needs a video encoding tool to be downloaded (about 94MB)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>Download it just once, then use it offline

You can keep using other features during the download; you&apos;ll be notified when it finishes.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Download now</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>没有录制任何帧</source>
        <translation>No frames were recorded</translation>
    </message>
    <message>
        <source>视频分段合并失败</source>
        <translation>Failed to join the video segments</translation>
    </message>
    <message>
        <source>

已录制的分段保存在：
%1</source>
        <translation>

The recorded segments are kept in:
%1</translation>
    </message>
    <message>
        <source>视频文件生成失败</source>
        <translation>Failed to create the video file</translation>
    </message>
    <message>
        <source>视频处理失败</source>
        <translation>Video processing failed</translation>
    </message>
    <message>
        <source>正在处理视频...</source>
        <translation>Processing video...</translation>
    </message>
    <message>
        <source>处理完成</source>
        <translation>Processing complete</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Processing failed</translation>
    </message>
    <message>
        <source>正在转码GIF...</source>
        <translation>Converting to GIF...</translation>
    </message>
    <message>
        <source>无法启动GIF转码</source>
        <translation>Cannot start the GIF conversion</translation>
    </message>
    <message>
        <source>内存</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>GIF转码失败：内存不足

建议：
1. 录制时长控制在60秒以内
2. 降低录制分辨率
3. 关闭其他占用内存的程序
4. 使用MP4格式代替GIF</source>
        <translation>GIF conversion failed: out of memory

Suggestions:
1. Keep recordings under 60 seconds
2. Lower the recording resolution
3. Close other memory-hungry programs
4. Use MP4 instead of GIF</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>GIF转码失败：参数错误

可能是视频格式不兼容，请尝试重新录制</source>
        <translation>GIF conversion failed: invalid parameters

The video format may be incompatible; please try recording again</translation>
    </message>
    <message>
        <source>GIF转码失败

错误代码: %1</source>
        <translation>GIF conversion failed

Error code: %1</translation>
    </message>
    <message>
        <source>GIF转码失败：输出文件为空</source>
        <translation>GIF conversion failed: the output file is empty</translation>
    </message>
    <message>
        <source>GIF转码完成</source>
        <translation>GIF conversion complete</translation>
    </message>
    <message>
        <source>GIF转码失败</source>
        <translation>GIF conversion failed</translation>
    </message>
    <message>
        <source>正在处理音视频...</source>
        <translation>Processing audio and video...</translation>
    </message>
    <message>
        <source>正在处理双音频混合...</source>
        <translation>Mixing the two audio tracks...</translation>
    </message>
    <message>
        <source>视频处理完成</source>
        <translation>Video processing complete</translation>
    </message>
    <message>
        <source>摄像头预热失败，无法开启画中画录制。</source>
        <translation>The camera failed to warm up; picture-in-picture recording cannot start.</translation>
    </message>
    <message>
        <source>无法启动摄像头，画中画录制失败。
请检查摄像头是否被其他程序占用。</source>
        <translation>Cannot start the camera; picture-in-picture recording failed.
Check whether another program is using the camera.</translation>
    </message>
    <message>
        <source>摄像头启动失败，无法开启画中画录制。
请检查摄像头是否被其他程序占用。</source>
        <translation>The camera failed to start; picture-in-picture recording cannot start.
Check whether another program is using the camera.</translation>
    </message>
    <message>
        <source>

没有可以保留的录制内容。</source>
        <translation>

There was nothing recorded that could be kept.</translation>
    </message>
    <message>
        <source>

已录制的视频（%1 秒）保存在：
%2</source>
        <translation>

The recorded video (%1 s) is kept in:
%2</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制已停止。已录制的内容会被保留。</source>
        <translation>The disk is full: the video cannot be written any further, so the recording was stopped. What was recorded is kept.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存：只保存了 %1 秒，共录制 %2 秒。</source>
        <translation>The video encoder (ffmpeg) did not respond when it was stopped, so the end of the recording was not saved: only %1 s of the %2 s recorded were kept.</translation>
    </message>
    <message>
        <source>磁盘空间已满。
%1</source>
        <translation>The disk is full.
%1</translation>
    </message>
    <message>
        <source>已保存 %1 秒，共录制 %2 秒。</source>
        <translation>%1 s saved of the %2 s recorded.</translation>
    </message>
    <message>
        <source>共录制 %1 秒。</source>
        <translation>%1 s were recorded.</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制提前结束。</source>
        <translation>The disk is full: the video could not be written any further, so the recording ended early.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制提前结束。</source>
        <translation>The video encoder (ffmpeg) quit unexpectedly, so the recording ended early.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存。</source>
        <translation>The video encoder (ffmpeg) did not respond when it was stopped, so the end of the recording was not saved.</translation>
    </message>
    <message>
        <source>磁盘空间已满，录制的结尾没有写入。</source>
        <translation>The disk is full, so the end of the recording could not be written.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）出错，录制的结尾没有保存。</source>
        <translation>The video encoder (ffmpeg) failed, so the end of the recording was not saved.</translation>
    </message>
    <message>
        <source>

录制的视频暂时无法读取，已保留在：
%1</source>
        <translation>

The recorded video cannot be read for now; it is kept in:
%1</translation>
    </message>
    <message>
        <source>音视频混合失败</source>
        <translation>Mixing the audio and video failed</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上（显示器已断开或分辨率已改变），录制已自动停止。</source>
        <translation>The recorded area is no longer on any monitor (a monitor was disconnected or its resolution changed), so the recording was stopped.</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditWindow</name>
    <message>
        <source>序号已重置为 1</source>
        <translation>Number marker reset to 1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Width: %1px</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR in progress</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>The previous text recognition has not finished yet. Please try again shortly.</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Download OCR model</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>OCR text recognition needs the model files to be downloaded (about 18MB)</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>OCR text recognition is temporarily unavailable</translation>
    </message>
    <message>
        <source>❌ 识别失败：</source>
        <translation>❌ Recognition failed: </translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置</source>
        <translation>❌ Cloud recognition quota used up; it resets tomorrow</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>OCR failed</translation>
    </message>
    <message>
        <source>❌ 未识别到文字</source>
        <translation>❌ No text recognized</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Feature unavailable</translation>
    </message>
    <message>
        <source>二维码/条形码识别功能需要 libzbar.so.0。
请确保该文件位于程序目录中。</source>
        <translation>QR code/barcode recognition needs libzbar.so.0.
Please make sure the file is in the program folder.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Recognition result</translation>
    </message>
    <message>
        <source>未检测到二维码或条形码。</source>
        <translation>No QR code or barcode found.</translation>
    </message>
    <message>
        <source>LaTeX公式提取</source>
        <translation>LaTeX formula extraction</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Today&apos;s free quota is used up; it resets tomorrow</translation>
    </message>
    <message>
        <source>表格提取</source>
        <translation>Table extraction</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Translation failed</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Invalid screenshot data. Please take the screenshot again and retry.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR is busy, please try again shortly</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，翻译失败，明日重置</source>
        <translation>❌ Cloud recognition quota used up, translation failed; it resets tomorrow</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>OCR complete</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No text recognized</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Recognized text copied to the clipboard</translation>
    </message>
    <message>
        <source>已自动切换</source>
        <translation>Switched automatically</translation>
    </message>
    <message>
        <source>Skarbo AI 额度已用完，已切换到本地 OCR</source>
        <translation>Skarbo AI quota used up; switched to local OCR</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 不可用，降级失败</source>
        <translation>❌ Local OCR unavailable, fallback failed</translation>
    </message>
    <message>
        <source>降级失败</source>
        <translation>Fallback failed</translation>
    </message>
    <message>
        <source>本地 OCR 不可用</source>
        <translation>Local OCR unavailable</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 失败：</source>
        <translation>❌ Local OCR failed: </translation>
    </message>
    <message>
        <source>❌ </source>
        <translation>❌ </translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Translation result</translation>
    </message>
    <message>
        <source>❌ OCR 额度已用完且本地 OCR 不可用</source>
        <translation>❌ OCR quota used up and local OCR unavailable</translation>
    </message>
    <message>
        <source>
⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Cloud translation quota used up; showing the local OCR result. It resets tomorrow</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Analysis result</translation>
    </message>
    <message>
        <source>
⚠ 云端解读配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Cloud analysis quota used up; showing the local OCR result. It resets tomorrow</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>LLM analysis</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，解读失败，明日重置</source>
        <translation>❌ Cloud recognition quota used up, analysis failed; it resets tomorrow</translation>
    </message>
    <message>
        <source>
⚠ 已开始新的 AI 请求，此窗口的请求已停止</source>
        <translation>
⚠ A newer AI request took over; this window&apos;s request was stopped</translation>
    </message>
    <message>
        <source>文字超出截图范围：图片中只保留开头放得下的部分，以“…”结尾</source>
        <translation>The text runs past the screenshot: the image keeps only the beginning that fits, ending in “…”</translation>
    </message>
</context>
<context>
    <name>ScreenshotSettingsWidget</name>
    <message>
        <source>截图设置</source>
        <translation>Screenshot settings</translation>
    </message>
    <message>
        <source>遮罩透明度：</source>
        <translation>Mask transparency:</translation>
    </message>
    <message>
        <source>无（不框选）</source>
        <translation>None (no highlighting)</translation>
    </message>
    <message>
        <source>仅窗口模式（快速）</source>
        <translation>Windows only (fast)</translation>
    </message>
    <message>
        <source>仅元素模式（精细）</source>
        <translation>Elements only (precise)</translation>
    </message>
    <message>
        <source>窗口检测：</source>
        <translation>Window detection:</translation>
    </message>
    <message>
        <source>全屏截图（按快捷键直接截取整个屏幕）</source>
        <translation>Full-screen screenshot (the hotkey captures the whole screen at once)</translation>
    </message>
    <message>
        <source>启用后，按下截图快捷键将直接截取整个屏幕，
而不是显示区域选择工具。</source>
        <translation>When on, the screenshot hotkey captures the whole screen at once
instead of showing the region selector.</translation>
    </message>
    <message>
        <source>允许跨屏截图</source>
        <translation>Allow screenshots across screens</translation>
    </message>
    <message>
        <source>启用后，截图区域可跨越多个屏幕。
关闭时，只能在鼠标所在的屏幕上截图（推荐多屏不同缩放比例时关闭）。</source>
        <translation>When on, the screenshot region can span several screens.
When off, screenshots stay on the screen under the mouse (turn off when screens have different scaling).</translation>
    </message>
    <message>
        <source>自由选区</source>
        <translation>Free selection</translation>
    </message>
    <message>
        <source>固定比例</source>
        <translation>Fixed ratio</translation>
    </message>
    <message>
        <source>固定尺寸（印章模式）</source>
        <translation>Fixed size (stamp mode)</translation>
    </message>
    <message>
        <source>选区模式：</source>
        <translation>Selection mode:</translation>
    </message>
    <message>
        <source>自由选区：自由拖拽选择任意大小
固定比例：拖拽时保持宽高比
固定尺寸：点击即放置固定大小的截图框</source>
        <translation>Free selection: drag to select any size
Fixed ratio: dragging keeps the aspect ratio
Fixed size: a click places a frame of fixed size</translation>
    </message>
    <message>
        <source>1:1（正方形）</source>
        <translation>1:1 (square)</translation>
    </message>
    <message>
        <source>9:16（竖屏）</source>
        <translation>9:16 (portrait)</translation>
    </message>
    <message>
        <source>16:9（横屏）</source>
        <translation>16:9 (landscape)</translation>
    </message>
    <message>
        <source>比例：</source>
        <translation>Ratio:</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>选择预设尺寸或输入自定义尺寸</source>
        <translation>Choose a preset size or enter your own</translation>
    </message>
    <message>
        <source>启用拾色器</source>
        <translation>Enable the color picker</translation>
    </message>
    <message>
        <source>启用后，截图时可以点击屏幕拾取颜色。
拾取的颜色会显示在截图的左上角。</source>
        <translation>When on, you can click the screen to pick a color while taking a screenshot.
The picked color is shown at the top left of the screenshot.</translation>
    </message>
    <message>
        <source>复制后关闭窗口</source>
        <translation>Close the window after copying</translation>
    </message>
    <message>
        <source>启用后，按 Ctrl+C 或点击复制按钮时自动关闭窗口</source>
        <translation>When on, Ctrl+C or the copy button closes the window automatically</translation>
    </message>
    <message>
        <source>双击复制截图且关闭窗口</source>
        <translation>Double-click copies the screenshot and closes the window</translation>
    </message>
    <message>
        <source>启用后，在截图区域内双击会自动复制截图到剪贴板并关闭窗口</source>
        <translation>When on, a double-click inside the screenshot area copies it to the clipboard and closes the window</translation>
    </message>
    <message>
        <source>截图保存提示窗口</source>
        <translation>Screenshot saved notification</translation>
    </message>
    <message>
        <source>启用后，截图保存成功时显示系统通知</source>
        <translation>When on, a system notification appears when a screenshot is saved</translation>
    </message>
    <message>
        <source>调整 HDR 截图的整体亮度

• 100%：默认亮度
• &lt;100%：降低亮度（解决过曝）
• &gt;100%：提高亮度（解决偏暗）

双击滑块恢复默认值</source>
        <translation>Adjusts the overall brightness of HDR screenshots

• 100%: default brightness
• &lt;100%: darker (fixes overexposure)
• &gt;100%: brighter (fixes dark images)

Double-click the slider to restore the default</translation>
    </message>
    <message>
        <source>HDR曝光补偿：</source>
        <translation>HDR exposure compensation:</translation>
    </message>
    <message>
        <source>贴图设置</source>
        <translation>Pin settings</translation>
    </message>
    <message>
        <source>隐藏贴图边框（不显示蓝色发光边框）</source>
        <translation>Hide the blue pin border</translation>
    </message>
    <message>
        <source>启用后，创建的贴图窗口将不显示蓝色发光边框效果。</source>
        <translation>When on, new pinned windows have no blue glowing border.</translation>
    </message>
    <message>
        <source>大图自动缩放（超过屏幕70%时缩放）</source>
        <translation>Shrink large images (when over 70% of the screen)</translation>
    </message>
    <message>
        <source>启用后，当贴图尺寸超过屏幕70%时，
会自动缩放并居中显示。</source>
        <translation>When on, a pinned image larger than 70% of the screen
is shrunk and centered automatically.</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Image processing</translation>
    </message>
    <message>
        <source>启用 OCR 索引（可通过文字搜索历史截图）</source>
        <translation>Enable OCR indexing (search screenshot history by text)</translation>
    </message>
    <message>
        <source>启用后，每次截图会在后台进行 OCR 识别，
提取图片中的文字并建立索引。</source>
        <translation>When on, every screenshot is recognized with OCR in the background
and the text in it is indexed.</translation>
    </message>
    <message>
        <source>裁剪容差：</source>
        <translation>Tolerance:</translation>
    </message>
    <message>
        <source>裁剪纯色边框时的颜色容差
值越大，裁剪越宽松</source>
        <translation>Color tolerance when cropping solid borders
Larger values crop more loosely</translation>
    </message>
    <message>
        <source>裁剪边距：</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>裁剪后在内容周围保留的边距</source>
        <translation>Margin kept around the content after cropping</translation>
    </message>
    <message>
        <source>水印设置</source>
        <translation>Watermark settings</translation>
    </message>
    <message>
        <source>输入水印文字</source>
        <translation>Enter watermark text</translation>
    </message>
    <message>
        <source>水印文字：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>点击选择水印颜色（支持透明度）</source>
        <translation>Click to choose the watermark color (transparency supported)</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>平铺（倾斜45°）</source>
        <translation>Tiled (45° tilt)</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>边距：</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>平铺间距：</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>同时添加日期时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>时间格式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>工具栏按钮</source>
        <translation>Toolbar buttons</translation>
    </message>
    <message>
        <source>取消勾选可隐藏工具栏上对应按钮，使界面更简洁。
保存、复制、关闭按钮始终显示。</source>
        <translation>Uncheck to hide a button from the toolbar for a cleaner look.
Save, Copy and Close are always shown.</translation>
    </message>
    <message>
        <source>绘图工具：</source>
        <translation>Drawing tools:</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Number marker</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>功能按钮：</source>
        <translation>Feature buttons:</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>裁剪边框</source>
        <translation>Crop borders</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Scrolling</translation>
    </message>
    <message>
        <source>二维码识别</source>
        <translation>QR codes</translation>
    </message>
    <message>
        <source>AI下拉菜单</source>
        <translation>AI drop-down menu</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>AI功能独立按钮（勾选后直接显示在工具栏上）：</source>
        <translation>Separate AI buttons on the toolbar:</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Text (OCR)</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Extract table</translation>
    </message>
    <message>
        <source>LaTeX公式</source>
        <translation>LaTeX formula</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>LLM analysis</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>AI chat</translation>
    </message>
    <message>
        <source>选择水印颜色</source>
        <translation>Choose watermark color</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>ScreenshotTool</name>
    <message>
        <source>未找到</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg)</source>
        <translation>JPEG image (*.jpg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>WebP image (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Save screenshot</translation>
    </message>
    <message>
        <source>保存截图失败！</source>
        <translation>Failed to save the screenshot!</translation>
    </message>
    <message>
        <source>截图已保存</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>截图保存成功</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置
如需离线使用请勾选「仅本地服务」</source>
        <translation>❌ Cloud recognition quota used up; it resets tomorrow
To work offline, check &quot;Local services only&quot;</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Translation failed</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Invalid screenshot data. Please take the screenshot again and retry.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR is busy, please try again shortly</translation>
    </message>
    <message>
        <source>保存贴图</source>
        <translation>Save pinned image</translation>
    </message>
    <message>
        <source>保存贴图失败！</source>
        <translation>Failed to save the pinned image!</translation>
    </message>
</context>
<context>
    <name>ScreenshotToolbar</name>
    <message>
        <source>切换到录制模式</source>
        <translation>Switch to recording mode</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>裁剪纯色边框</source>
        <translation>Crop solid borders</translation>
    </message>
    <message>
        <source>滚动截图 (右键: 手动滚动)</source>
        <translation>Scrolling screenshot (right-click: manual scrolling)</translation>
    </message>
    <message>
        <source>识别二维码/条形码</source>
        <translation>Recognize QR code/barcode</translation>
    </message>
    <message>
        <source>添加/取消水印
选中：显示水印
取消：隐藏水印</source>
        <translation>Add/remove watermark
Checked: watermark shown
Unchecked: watermark hidden</translation>
    </message>
    <message>
        <source>点击下拉箭头选择其他功能</source>
        <translation>Click the drop-down arrow for more features</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Save (Ctrl+S)</translation>
    </message>
    <message>
        <source>复制 (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>关闭 (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>切换录制范围：区域/全屏</source>
        <translation>Switch recording scope: region/full screen</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>切换录制格式：视频/GIF</source>
        <translation>Switch recording format: video/GIF</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>文字识别 (%1)</source>
        <translation>Text recognition (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Translate (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Extract table (%1)</translation>
    </message>
    <message>
        <source>提取LaTeX公式 (%1)</source>
        <translation>Extract LaTeX formula (%1)</translation>
    </message>
    <message>
        <source>LLM解读 (%1)</source>
        <translation>LLM analysis (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>AI chat (%1)</translation>
    </message>
    <message>
        <source>贴图 (%1)</source>
        <translation>Pin (%1)</translation>
    </message>
    <message>
        <source>LLM翻译 (%1)</source>
        <translation>LLM translation (%1)</translation>
    </message>
    <message>
        <source>切换到截图模式</source>
        <translation>Switch to screenshot mode</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LLM翻译</source>
        <translation>LLM translation</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Extract table</translation>
    </message>
    <message>
        <source>提取LaTeX公式</source>
        <translation>Extract LaTeX formula</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>LLM analysis</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>AI chat</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Number marker [next: %1] (click again to reset)</translation>
    </message>
    <message>
        <source>自动滚动截图</source>
        <translation>Automatic scrolling screenshot</translation>
    </message>
    <message>
        <source>手动滚动截图</source>
        <translation>Manual scrolling screenshot</translation>
    </message>
    <message>
        <source>🌐翻译 (%1)</source>
        <translation>🌐Translate (%1)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>📊表格(%1)</source>
        <translation>📊Table(%1)</translation>
    </message>
    <message>
        <source>🧮LaTeX(%1)</source>
        <translation>🧮LaTeX(%1)</translation>
    </message>
    <message>
        <source>💡解读(%1)</source>
        <translation>💡Analysis(%1)</translation>
    </message>
    <message>
        <source>💬AI对话(%1)</source>
        <translation>💬AI chat(%1)</translation>
    </message>
    <message>
        <source>⚙ 设为默认操作</source>
        <translation>⚙ Set as default action</translation>
    </message>
    <message>
        <source>翻译(%1)</source>
        <translation>Translate(%1)</translation>
    </message>
    <message>
        <source>表格(%1)</source>
        <translation>Table(%1)</translation>
    </message>
    <message>
        <source>LaTeX(%1)</source>
        <translation>LaTeX(%1)</translation>
    </message>
    <message>
        <source>解读(%1)</source>
        <translation>Analysis(%1)</translation>
    </message>
    <message>
        <source>AI对话(%1)</source>
        <translation>AI chat(%1)</translation>
    </message>
    <message>
        <source>序号标注</source>
        <translation>Number marker</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Scrolling screenshot</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Text recognition</translation>
    </message>
    <message>
        <source>添加/取消水印</source>
        <translation>Add/remove watermark</translation>
    </message>
    <message>
        <source>选择其他功能</source>
        <translation>Choose another function</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ScrollingBorderWindow</name>
    <message>
        <source>滚轮扩展 ↕</source>
        <translation>Wheel to extend ↕</translation>
    </message>
    <message>
        <source>滚动区域</source>
        <translation>Scrolling area</translation>
    </message>
</context>
<context>
    <name>ScrollingCapture</name>
    <message>
        <source>请手动滚动页面...</source>
        <translation>Please scroll the page by hand...</translation>
    </message>
    <message>
        <source>%1 高度: %2 px</source>
        <translation>%1 Height: %2 px</translation>
    </message>
    <message>
        <source>手动模式</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>正在滚动截图...</source>
        <translation>Taking scrolling screenshot...</translation>
    </message>
    <message>
        <source>停止滚动截图 (Enter)</source>
        <translation>Stop scrolling screenshot (Enter)</translation>
    </message>
    <message>
        <source>滚轮扩展区域 ↑↓微调 (Enter完成)</source>
        <translation>Wheel extends the area, ↑↓ fine-tune (Enter to finish)</translation>
    </message>
    <message>
        <source>完成截图 (Enter)</source>
        <translation>Finish screenshot (Enter)</translation>
    </message>
    <message>
        <source>已扩展 %1 px (Enter完成)</source>
        <translation>Extended by %1 px (Enter to finish)</translation>
    </message>
    <message>
        <source>请将鼠标移回滚动区域上以继续</source>
        <translation>Move the pointer back over the scrolling area to continue</translation>
    </message>
    <message>
        <source>请将鼠标移到滚动区域上开始截图（Esc 取消）</source>
        <translation>Move the pointer over the scrolling area to start (Esc cancels)</translation>
    </message>
</context>
<context>
    <name>ServiceConnectionTester</name>
    <message>
        <source>测试中...</source>
        <translation>Testing...</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>测试失败</source>
        <translation>Test failed</translation>
    </message>
    <message>
        <source>测试成功</source>
        <translation>Test succeeded</translation>
    </message>
    <message>
        <source>请先输入百度 API Key 和 Secret Key！</source>
        <translation>Please enter the Baidu API Key and Secret Key first!</translation>
    </message>
    <message>
        <source>连接失败：
%1</source>
        <translation>Connection failed:
%1</translation>
    </message>
    <message>
        <source>百度 OCR API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Connected to the Baidu OCR API!
The settings are valid and ready to use.</translation>
    </message>
    <message>
        <source>百度表格识别 API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Connected to the Baidu table recognition API!
The settings are valid and ready to use.</translation>
    </message>
    <message>
        <source>百度 API 返回错误：
%1</source>
        <translation>The Baidu API returned an error:
%1</translation>
    </message>
    <message>
        <source>无法解析 API 响应，请检查配置。</source>
        <translation>Cannot parse the API response. Please check the settings.</translation>
    </message>
    <message>
        <source>未找到对应的服务配置</source>
        <translation>No matching service settings found</translation>
    </message>
    <message>
        <source>请先填写 API Key</source>
        <translation>Please fill in the API Key first</translation>
    </message>
    <message>
        <source>请先输入 API Key！</source>
        <translation>Please enter the API Key first!</translation>
    </message>
    <message>
        <source>请先填写 Base URL</source>
        <translation>Please fill in the Base URL first</translation>
    </message>
    <message>
        <source>请先输入 Base URL！</source>
        <translation>Please enter the Base URL first!</translation>
    </message>
    <message>
        <source>连接超时，请检查网络和API配置。</source>
        <translation>Connection timed out. Please check the network and API settings.</translation>
    </message>
    <message>
        <source>网络错误: %1

请检查网络连接和API配置。</source>
        <translation>Network error: %1

Please check the network connection and API settings.</translation>
    </message>
    <message>
        <source>服务 &quot;%1&quot; 连接测试成功！

API Key: %2
Base URL: %3
Model: %4</source>
        <translation>Connection test of service &quot;%1&quot; succeeded!

API Key: %2
Base URL: %3
Model: %4</translation>
    </message>
    <message>
        <source>HTTP状态码: %1

请检查API配置是否正确。</source>
        <translation>HTTP status code: %1

Please check that the API settings are correct.</translation>
    </message>
    <message>
        <source>API 返回错误：
%1</source>
        <translation>The API returned an error:
%1</translation>
    </message>
    <message>
        <source>「%1」连接成功！
配置有效，可以正常使用。</source>
        <translation>&quot;%1&quot; connected!
The settings are valid and ready to use.</translation>
    </message>
</context>
<context>
    <name>SkarboAIService</name>
    <message>
        <source>图片过大，请裁剪或压缩后重试</source>
        <translation>The image is too large. Please crop or compress it and try again</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Too many requests. Please try again later</translation>
    </message>
    <message>
        <source>请使用 Skarbo 客户端访问</source>
        <translation>Please use the Skarbo client</translation>
    </message>
    <message>
        <source>设备标识无效，请重启应用后重试</source>
        <translation>Invalid device ID. Please restart the application and try again</translation>
    </message>
    <message>
        <source>服务繁忙，请稍后再试</source>
        <translation>The service is busy. Please try again later</translation>
    </message>
    <message>
        <source>当前网络环境设备数过多，请稍后再试</source>
        <translation>Too many devices on this network. Please try again later</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Today&apos;s free quota is used up; it resets tomorrow</translation>
    </message>
    <message>
        <source>设备未注册，正在自动注册...</source>
        <translation>Device not registered, registering automatically...</translation>
    </message>
    <message>
        <source>需要重新验证设备，正在自动验证...</source>
        <translation>The device must be verified again, verifying automatically...</translation>
    </message>
    <message>
        <source>设备验证失败，请重启应用后重试</source>
        <translation>Device verification failed. Please restart the application and try again</translation>
    </message>
    <message>
        <source>服务器错误: HTTP %1</source>
        <translation>Server error: HTTP %1</translation>
    </message>
    <message>
        <source>无法连接到 Skarbo AI 服务，请检查服务是否运行</source>
        <translation>Cannot connect to the Skarbo AI service. Please check that the service is running</translation>
    </message>
    <message>
        <source>找不到服务器地址</source>
        <translation>Server address not found</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Request timed out</translation>
    </message>
    <message>
        <source>网络错误: %1</source>
        <translation>Network error: %1</translation>
    </message>
    <message>
        <source>网络错误，设备验证将稍后重试</source>
        <translation>Network error; device verification will be retried later</translation>
    </message>
    <message>
        <source>设备验证失败</source>
        <translation>Device verification failed</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Invalid screenshot data. Please take the screenshot again and retry</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Recognition failed</translation>
    </message>
    <message>
        <source>表格提取失败</source>
        <translation>Table extraction failed</translation>
    </message>
    <message>
        <source>未能识别到表格，请确保图片中包含清晰的表格</source>
        <translation>No table recognized. Please make sure the image contains a clear table</translation>
    </message>
    <message>
        <source>未能识别到公式</source>
        <translation>No formula recognized</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>请求失败: %1</source>
        <translation>Request failed: %1</translation>
    </message>
    <message>
        <source>AI 对话出错，请稍后重试</source>
        <translation>AI chat error. Please try again later</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>The server closed the connection. Please try again later</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>SSL connection failed. Please check the network</translation>
    </message>
    <message>
        <source>服务器返回的内容无法识别，请稍后重试</source>
        <translation>The server sent a reply that cannot be read. Please try again later</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>The server&apos;s reply could not be read. Please try again later</translation>
    </message>
</context>
<context>
    <name>StickyNoteWindow</name>
    <message>
        <source>透明度 %1%</source>
        <translation>Opacity %1%</translation>
    </message>
    <message>
        <source>✅ 确认裁剪</source>
        <translation>✅ Confirm crop</translation>
    </message>
    <message>
        <source>❌ 取消裁剪</source>
        <translation>❌ Cancel crop</translation>
    </message>
    <message>
        <source>✏️ 编辑</source>
        <translation>✏️ Edit</translation>
    </message>
    <message>
        <source>💾 保存</source>
        <translation>💾 Save</translation>
    </message>
    <message>
        <source>📋 复制</source>
        <translation>📋 Copy</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ Crop</translation>
    </message>
    <message>
        <source>🔄 旋转</source>
        <translation>🔄 Rotate</translation>
    </message>
    <message>
        <source>↩️ 向左旋转 90°</source>
        <translation>↩️ Rotate left 90°</translation>
    </message>
    <message>
        <source>↪️ 向右旋转 90°</source>
        <translation>↪️ Rotate right 90°</translation>
    </message>
    <message>
        <source>🪞 镜像</source>
        <translation>🪞 Mirror</translation>
    </message>
    <message>
        <source>👁 透明度</source>
        <translation>👁 Opacity</translation>
    </message>
    <message>
        <source>100% (不透明)</source>
        <translation>100% (opaque)</translation>
    </message>
    <message>
        <source>💡 提示: Ctrl+滚轮 微调</source>
        <translation>💡 Tip: Ctrl+wheel for fine steps</translation>
    </message>
    <message>
        <source>❌ 关闭</source>
        <translation>❌ Close</translation>
    </message>
</context>
<context>
    <name>StreamLineBuffer</name>
    <message>
        <source>回复中的一行超过 %1 MB，已停止接收</source>
        <translation>A line of the reply is longer than %1 MB; receiving stopped</translation>
    </message>
    <message>
        <source>回复超过 %1 MB，已停止接收</source>
        <translation>The reply is larger than %1 MB; receiving stopped</translation>
    </message>
</context>
<context>
    <name>StylePopover</name>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>品红</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>浅粉</source>
        <translation>Light pink</translation>
    </message>
    <message>
        <source>深灰</source>
        <translation>Dark gray</translation>
    </message>
    <message>
        <source>细</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>粗</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>马赛克：刷子</source>
        <translation>Mosaic: brush</translation>
    </message>
    <message>
        <source>马赛克：矩形区域</source>
        <translation>Mosaic: rectangle</translation>
    </message>
    <message>
        <source>自定义颜色...</source>
        <translation>Custom color...</translation>
    </message>
    <message>
        <source>经典箭头</source>
        <translation>Classic arrow</translation>
    </message>
    <message>
        <source>锥形箭头</source>
        <translation>Tapered arrow</translation>
    </message>
    <message>
        <source>带圆圈</source>
        <translation>With circle</translation>
    </message>
    <message>
        <source>不带圆圈</source>
        <translation>Without circle</translation>
    </message>
    <message>
        <source>不透明</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>半透明</source>
        <translation>Semi-transparent</translation>
    </message>
    <message>
        <source>较透明</source>
        <translation>More transparent</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choose color</translation>
    </message>
</context>
<context>
    <name>TableResultWindow</name>
    <message>
        <source>正在识别表格...</source>
        <translation>Recognizing table...</translation>
    </message>
    <message>
        <source>表格提取结果</source>
        <translation>Table extraction result</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Show the image area</translation>
    </message>
    <message>
        <source>复制到剪贴板（可完美粘贴到Excel，保留合并单元格）</source>
        <translation>Copy to the clipboard (pastes perfectly into Excel, merged cells kept)</translation>
    </message>
    <message>
        <source>未能识别到表格内容，请确保图片中包含清晰的表格</source>
        <translation>No table content recognized. Please make sure the image contains a clear table</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Copy failed</translation>
    </message>
    <message>
        <source>没有可复制的表格数据</source>
        <translation>No table data to copy</translation>
    </message>
    <message>
        <source>✓ 已复制!</source>
        <translation>✓ Copied!</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Hide image</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Show image</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Reset layout</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copy selection</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Copy all</translation>
    </message>
    <message>
        <source>状态码</source>
        <translation>status code</translation>
    </message>
    <message>
        <source>服务请求失败，请检查 URL 配置是否正确</source>
        <translation>The service request failed. Please check that the URL is set correctly</translation>
    </message>
    <message>
        <source>认证失败，请检查 API Key、Secret Key 或 Token URL 配置</source>
        <translation>Authentication failed. Please check the API Key, Secret Key or Token URL</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>network error</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络或 URL 配置</source>
        <translation>Network connection failed. Please check the network or the URL</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接后重试</source>
        <translation>The request timed out. Please check the network connection and try again</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>network</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试</source>
        <translation>Network connection failed. Please check the network and try again</translation>
    </message>
    <message>
        <source>表格识别失败</source>
        <translation>Table recognition failed</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copy to the clipboard</translation>
    </message>
</context>
<context>
    <name>TranslationResultWindow</name>
    <message>
        <source>【识别内容】</source>
        <translation>[Recognized text]</translation>
    </message>
    <message>
        <source>【解读结果】</source>
        <translation>[Analysis]</translation>
    </message>
    <message>
        <source>解读中</source>
        <translation>Analyzing</translation>
    </message>
    <message>
        <source>%1... (%2字) | %3</source>
        <translation>%1... (%2 chars) | %3</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>🔧 自定义AI</source>
        <translation>🔧 Custom AI</translation>
    </message>
    <message>
        <source>💻 本地OCR</source>
        <translation>💻 Local OCR</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>Literal</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>Localized</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>🔧 自定义服务</source>
        <translation>🔧 Custom service</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 Local OCR service</translation>
    </message>
    <message>
        <source>【译文】</source>
        <translation>[Translation]</translation>
    </message>
    <message>
        <source>%1 | %2</source>
        <translation>%1 | %2</translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Translation result</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Analysis result</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>**翻译中...**</source>
        <translation>**Translating...**</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Translating...</translation>
    </message>
    <message>
        <source>无法翻译</source>
        <translation>Cannot translate</translation>
    </message>
    <message>
        <source>原文为空，请先输入需要翻译的文本</source>
        <translation>The original text is empty. Please enter the text to translate first</translation>
    </message>
    <message>
        <source>已复制!</source>
        <translation>Copied!</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copy selection</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Copy all</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>WebP image (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>无法保存图片</source>
        <translation>Cannot save the image</translation>
    </message>
    <message>
        <source>【原文】</source>
        <translation>[Original]</translation>
    </message>
    <message>
        <source>重新翻译</source>
        <translation>Translate again</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>Copy original</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Show the image area</translation>
    </message>
    <message>
        <source>显示原文区域</source>
        <translation>Show the original area</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copy translation</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Hide image</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Show image</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Hide text pane</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Show text pane</translation>
    </message>
    <message>
        <source>译 显示译文叠加</source>
        <translation>Tr Show translation overlay</translation>
    </message>
    <message>
        <source>💾 保存图片</source>
        <translation>💾 Save image</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Reset layout</translation>
    </message>
</context>
<context>
    <name>TranslatorService</name>
    <message>
        <source>请用 %1 对单词 **%2** 进行详细的词典式解释。

**输出要求：使用 Markdown 格式，确保层级清晰、排版美观。**

---

## 📚 释义

列出该词的主要含义，按常用程度排序：
- **词性1**: 解释
- **词性2**: 解释（如有）

## 🔊 发音

提供音标（如适用）：
- 英式：/xxx/
- 美式：/xxx/

## 📝 例句

给出 2-3 个地道例句，附上中文翻译：

&gt; 1. 例句内容  
&gt;    → 中文翻译

&gt; 2. 例句内容  
&gt;    → 中文翻译

## 🔗 常用搭配

列出常见短语或固定搭配：
- **搭配1** — 简要说明
- **搭配2** — 简要说明

## 📖 近义词 &amp; 反义词

| 近义词 | 反义词 |
|--------|--------|
| word1  | word1  |
| word2  | word2  |

## 💡 用法提示

简要说明：
- **语境**：正式/非正式/口语/书面
- **注意事项**：易混淆点或特殊用法
</source>
        <translation>Please give a detailed dictionary-style explanation of the word **%2** in %1.

**Output requirements: use Markdown, with a clear hierarchy and a tidy layout.**

---

## 📚 Meanings

List the word&apos;s main meanings, most common first:
- **Part of speech 1**: explanation
- **Part of speech 2**: explanation (if any)

## 🔊 Pronunciation

Give the phonetic transcription (where applicable):
- British: /xxx/
- American: /xxx/

## 📝 Examples

Give 2-3 natural example sentences, each with a translation:

&gt; 1. Example sentence  
&gt;    → Translation

&gt; 2. Example sentence  
&gt;    → Translation

## 🔗 Common collocations

List common phrases or fixed collocations:
- **Collocation 1** — short note
- **Collocation 2** — short note

## 📖 Synonyms &amp; antonyms

| Synonyms | Antonyms |
|--------|--------|
| word1  | word1  |
| word2  | word2  |

## 💡 Usage notes

Briefly explain:
- **Register**: formal/informal/spoken/written
- **Watch out for**: easily confused points or special usage
</translation>
    </message>
    <message>
        <source>请分析以下文本内容：

%1

**输出要求：使用 Markdown 格式，从二级标题(##)开始，不要使用一级标题(#)。**

请按以下格式输出：

## 📋 核心摘要

用一两句话概括这是什么以及最关键的信息。

## 🔍 详细要点

用简洁的短句分条列出重要发现或细节：
- **要点1**：说明
- **要点2**：说明

## 💡 建议或总结（如适用）

简要给出见解或行动建议。
</source>
        <translation>Please analyze the following text:

%1

**Output requirements: use Markdown, start at second-level headings (##), and do not use first-level headings (#).**

Use this format:

## 📋 Summary

Sum up in one or two sentences what this is and the key information.

## 🔍 Key points

List the important findings or details as short points:
- **Point 1**: explanation
- **Point 2**: explanation

## 💡 Suggestions or conclusion (if applicable)

Briefly give insights or suggested actions.
</translation>
    </message>
    <message>
        <source>翻译文本不能为空</source>
        <translation>The text to translate can&apos;t be empty</translation>
    </message>
    <message>
        <source>没有可用的翻译服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>No translation service available. Please set up an AI service from the tray menu first</translation>
    </message>
    <message>
        <source>正在生成翻译请求...</source>
        <translation>Preparing the translation request...</translation>
    </message>
    <message>
        <source>分析文本不能为空</source>
        <translation>The text to analyze can&apos;t be empty</translation>
    </message>
    <message>
        <source>没有可用的AI服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>No AI service available. Please set up an AI service from the tray menu first</translation>
    </message>
    <message>
        <source>正在生成分析请求...</source>
        <translation>Preparing the analysis request...</translation>
    </message>
    <message>
        <source>没有可用的翻译服务</source>
        <translation>No translation service available</translation>
    </message>
    <message>
        <source>正在使用 %1 翻译...</source>
        <translation>Translating with %1...</translation>
    </message>
    <message>
        <source>没有可用的AI服务</source>
        <translation>No AI service available</translation>
    </message>
    <message>
        <source>正在使用 %1 解读...</source>
        <translation>Analyzing with %1...</translation>
    </message>
    <message>
        <source>API 错误: </source>
        <translation>API error: </translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络连接</source>
        <translation>Connection refused. Please check the network connection</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>The remote host closed the connection</translation>
    </message>
    <message>
        <source>找不到主机，请检查 API 地址</source>
        <translation>Host not found. Please check the API address</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Request timed out</translation>
    </message>
    <message>
        <source>API 认证失败，请检查 API Key 是否正确</source>
        <translation>API authentication failed. Please check that the API Key is correct</translation>
    </message>
    <message>
        <source>解析翻译结果失败: </source>
        <translation>Failed to parse the translation result: </translation>
    </message>
    <message>
        <source>翻译结果为空，请检查 API 配置</source>
        <translation>The translation result is empty. Please check the API settings</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>The response is not a valid JSON object</translation>
    </message>
    <message>
        <source>响应中没有 choices 字段</source>
        <translation>The response has no choices field</translation>
    </message>
    <message>
        <source>choices 数组为空</source>
        <translation>The choices array is empty</translation>
    </message>
    <message>
        <source>choice 中没有 message 字段</source>
        <translation>The choice has no message field</translation>
    </message>
    <message>
        <source>API 访问被拒绝，请检查权限或配额</source>
        <translation>API access denied. Please check the permissions or quota</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Too many requests. Please try again later</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用，请稍后再试</source>
        <translation>The AI service is temporarily unavailable. Please try again later</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络或 API 地址</source>
        <translation>Connection refused. Please check the network or the API address</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>The server closed the connection. Please try again later</translation>
    </message>
    <message>
        <source>找不到服务器，请检查 API 地址</source>
        <translation>Server not found. Please check the API address</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接</source>
        <translation>Request timed out. Please check the network connection</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>SSL connection failed. Please check the network</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络</source>
        <translation>Network connection failed. Please check the network</translation>
    </message>
    <message>
        <source>API 配额已用完，请检查账户余额</source>
        <translation>API quota used up. Please check the account balance</translation>
    </message>
    <message>
        <source>API Key 无效，请检查配置</source>
        <translation>Invalid API Key. Please check the settings</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>The server&apos;s reply could not be read. Please try again later</translation>
    </message>
</context>
<context>
    <name>UnifiedSettingsDialog</name>
    <message>
        <source>设置中心</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>⚙️ 通用设置</source>
        <translation>⚙️ General</translation>
    </message>
    <message>
        <source>📸 截图设置</source>
        <translation>📸 Screenshots</translation>
    </message>
    <message>
        <source>🎥 录制设置</source>
        <translation>🎥 Recording</translation>
    </message>
    <message>
        <source>⌨️ 快捷键设置</source>
        <translation>⌨️ Hotkeys</translation>
    </message>
    <message>
        <source>💾 保存设置</source>
        <translation>💾 Saving</translation>
    </message>
    <message>
        <source>🤖 AI 服务配置</source>
        <translation>🤖 AI services</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>确定要恢复所有快捷键为默认设置吗？

这将重置所有自定义的快捷键组合。</source>
        <translation>Restore all hotkeys to their defaults?

This resets every custom key combination.</translation>
    </message>
    <message>
        <source>已恢复默认快捷键：

截图：F1
录制：F3（第一次按下选择录制区域，第二次开始录制）
暂停/恢复录制：F4
标注工具：Alt+I 线条、Alt+J 箭头、Alt+O 圆形、Alt+K 矩形，Alt+Esc 退出标注
文字识别：Ctrl+O，提取表格：Ctrl+E，翻译：Ctrl+T，智能解读：Ctrl+I</source>
        <translation>Default hotkeys restored:

Screenshot: F1
Record: F3 (first press selects the region, second press starts recording)
Pause/resume recording: F4
Annotation tools: Alt+I line, Alt+J arrow, Alt+O circle, Alt+K rectangle, Alt+Esc exit annotation
Text recognition: Ctrl+O, extract table: Ctrl+E, translate: Ctrl+T, smart analysis: Ctrl+I</translation>
    </message>
</context>
<context>
    <name>UnopenedAddressBox</name>
    <message>
        <source>无法打开网页</source>
        <translation>Cannot open web page</translation>
    </message>
    <message>
        <source>没有找到可以打开网页的浏览器。请复制下面的地址，在浏览器中打开：</source>
        <translation>No web browser was found to open the page. Copy the address below and open it in a browser:</translation>
    </message>
    <message>
        <source>无法打开文件夹</source>
        <translation>Cannot open folder</translation>
    </message>
    <message>
        <source>没有找到可以打开文件夹的文件管理器。文件夹位于：</source>
        <translation>No file manager was found to open the folder. The folder is at:</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Copy address</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>Copy path</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>方法 1 — 解除文件「网络标记」（最简单）</source>
        <translation>Method 1 — Remove the file&apos;s &quot;web mark&quot; (simplest)</translation>
    </message>
    <message>
        <source>从网上下载的文件会被 Windows 标记为「来自 Internet」，
在限制严格的电脑上会被拦截。解除方法：
① 右键点击下载的 .zip 或 .7z 压缩包
② 选择「属性」→ 勾选底部「解除锁定」
③ 点击「确定」后再解压运行</source>
        <translation>Files downloaded from the web are marked by Windows as &quot;from the Internet&quot;
and are blocked on strictly managed computers. To unblock:
① Right-click the downloaded .zip or .7z archive
② Choose &quot;Properties&quot; → check &quot;Unblock&quot; at the bottom
③ Click &quot;OK&quot;, then extract and run</translation>
    </message>
    <message>
        <source>方法 2 — 使用安装版（推荐无管理员权限用户）</source>
        <translation>Method 2 — Use the installer (recommended for users without admin rights)</translation>
    </message>
    <message>
        <source>安装版（Setup.exe）会将程序安装到用户目录
(%LocalAppData%\Skarbo)，无需管理员权限，
安装后程序视为「已安装软件」，不会被策略拦截。</source>
        <translation>The installer (Setup.exe) installs the program in your user folder
(%LocalAppData%\Skarbo) without admin rights;
once installed it counts as &quot;installed software&quot; and is not blocked by policy.</translation>
    </message>
    <message>
        <source>方法 3 — 联系 IT 管理员将 Skarbo 加入白名单</source>
        <translation>Method 3 — Ask your IT administrator to allow-list Skarbo</translation>
    </message>
    <message>
        <source>将以下信息发给 IT 管理员，请求将 Skarbo 加入运行白名单：</source>
        <translation>Send the following to your IT administrator and ask for Skarbo to be allow-listed:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ Copied</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>当前版本：%1</source>
        <translation>Current version: %1</translation>
    </message>
    <message>
        <source>更新内容：</source>
        <translation>What&apos;s new:</translation>
    </message>
    <message>
        <source>下载源</source>
        <translation>Download source</translation>
    </message>
    <message>
        <source>Gitee（国内推荐）</source>
        <translation>Gitee (recommended in China)</translation>
    </message>
    <message>
        <source>便携版</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>安装版</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>🔗 查看发布页面</source>
        <translation>🔗 View release page</translation>
    </message>
    <message>
        <source>⚠️  下载后 Windows 提示「无权限」或被安全软件拦截？</source>
        <translation>⚠️  After downloading, Windows says &quot;no permission&quot; or security software blocks it?</translation>
    </message>
    <message>
        <source>稍后再说</source>
        <translation>Not now</translation>
    </message>
</context>
<context>
    <name>VideoTimelineWidget</name>
    <message>
        <source>删除 %1s~%2s</source>
        <translation>Delete %1s~%2s</translation>
    </message>
    <message>
        <source>⏳ 加载波形中...</source>
        <translation>⏳ Loading waveform...</translation>
    </message>
    <message>
        <source>🔇 无音频</source>
        <translation>🔇 No audio</translation>
    </message>
</context>
<context>
    <name>VideoTrimDialog</name>
    <message>
        <source>编辑音视频</source>
        <translation>Edit audio/video</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法启动 FFmpeg</source>
        <translation>Cannot start FFmpeg</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存压缩视频</source>
        <translation>Save compressed video</translation>
    </message>
    <message>
        <source>视频文件</source>
        <translation>Video files</translation>
    </message>
    <message>
        <source>正在初始化压缩...</source>
        <translation>Setting up compression...</translation>
    </message>
    <message>
        <source>压缩视频</source>
        <translation>Compress video</translation>
    </message>
    <message>
        <source>正在压缩视频... %1%
已处理: %2 / %3</source>
        <translation>Compressing video... %1%
Processed: %2 / %3</translation>
    </message>
    <message>
        <source>压缩失败</source>
        <translation>Compression failed</translation>
    </message>
    <message>
        <source>✅ 视频压缩完成！

原始大小: %1 MB
压缩后: %2 MB
压缩率: %3%</source>
        <translation>✅ Video compressed!

Original size: %1 MB
Compressed: %2 MB
Reduction: %3%</translation>
    </message>
    <message>
        <source>💡 提示：GIF 文件较大，建议降低帧率和分辨率。推荐用于短视频（&lt;10秒）。</source>
        <translation>💡 Tip: GIF files are large; lower the frame rate and resolution. Best for short clips (&lt;10 s).</translation>
    </message>
    <message>
        <source>💡 提示：MP4 格式兼容性最好，适合在各种设备和平台播放。</source>
        <translation>💡 Tip: MP4 is the most compatible format and plays on every device and platform.</translation>
    </message>
    <message>
        <source>💡 提示：AVI 格式文件较大，但保持无损质量，适合后期编辑。</source>
        <translation>💡 Tip: AVI files are large but lossless, good for later editing.</translation>
    </message>
    <message>
        <source>💡 提示：MOV 格式是 Apple 的 QuickTime 格式，适合在 Mac 系统使用。</source>
        <translation>💡 Tip: MOV is Apple&apos;s QuickTime format, good for Mac.</translation>
    </message>
    <message>
        <source>💡 提示：WebM 格式专为网页优化，文件小，适合在线播放。</source>
        <translation>💡 Tip: WebM is optimized for the web: small files, good for online playback.</translation>
    </message>
    <message>
        <source>💡 提示：MP3 是最通用的音频格式，兼容几乎所有设备和播放器。</source>
        <translation>💡 Tip: MP3 is the most universal audio format and works on almost every device and player.</translation>
    </message>
    <message>
        <source>💡 提示：WAV 是无损格式，音质完美但文件较大，适合专业编辑。</source>
        <translation>💡 Tip: WAV is lossless: perfect sound but large files, good for professional editing.</translation>
    </message>
    <message>
        <source>💡 提示：FLAC 是无损压缩格式，音质完美，文件比 WAV 小约 50%。</source>
        <translation>💡 Tip: FLAC is lossless compression: perfect sound, files about 50% smaller than WAV.</translation>
    </message>
    <message>
        <source>💡 提示：AAC 音质优于 MP3，是 Apple 设备的默认格式。</source>
        <translation>💡 Tip: AAC sounds better than MP3 and is the default on Apple devices.</translation>
    </message>
    <message>
        <source>💡 提示：OGG 是开源格式，常用于游戏和网页音频。</source>
        <translation>💡 Tip: OGG is an open format, common in games and web audio.</translation>
    </message>
    <message>
        <source>正在转换为 %1 格式...</source>
        <translation>Converting to %1...</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Format conversion</translation>
    </message>
    <message>
        <source>正在生成 GIF 调色板...</source>
        <translation>Generating the GIF palette...</translation>
    </message>
    <message>
        <source>生成调色板失败！</source>
        <translation>Failed to generate the palette!</translation>
    </message>
    <message>
        <source>正在生成 GIF 动图...</source>
        <translation>Generating the GIF animation...</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Conversion failed</translation>
    </message>
    <message>
        <source>格式转换失败！

可能原因：
1. FFmpeg 不支持该格式
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>Format conversion failed!

Possible reasons:
1. FFmpeg does not support the format
2. The file is damaged
3. Not enough disk space</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Conversion complete</translation>
    </message>
    <message>
        <source>🎉 %1 转换完成！</source>
        <translation>🎉 %1 conversion complete!</translation>
    </message>
    <message>
        <source>文件已保存到：
%1

文件大小：%2 MB</source>
        <translation>File saved to:
%1

File size: %2 MB</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>未检测到麦克风设备</source>
        <translation>No microphone found</translation>
    </message>
    <message>
        <source>状态: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</source>
        <translation>Status: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</translation>
    </message>
    <message>
        <source>配音失败</source>
        <translation>Voice-over failed</translation>
    </message>
    <message>
        <source>未检测到麦克风设备！</source>
        <translation>No microphone found!</translation>
    </message>
    <message>
        <source>麦克风设备不可用！</source>
        <translation>The microphone is unavailable!</translation>
    </message>
    <message>
        <source>请选择麦克风设备！</source>
        <translation>Please choose a microphone!</translation>
    </message>
    <message>
        <source>无法启动麦克风录制进程（FFmpeg pulse）。
请检查设备名称是否可被 FFmpeg 识别。</source>
        <translation>Cannot start the microphone recording process (FFmpeg pulse).
Please check that FFmpeg recognizes the device name.</translation>
    </message>
    <message>
        <source>录制中...</source>
        <translation>Recording...</translation>
    </message>
    <message>
        <source>合成中...</source>
        <translation>Mixing...</translation>
    </message>
    <message>
        <source>录音文件未生成！</source>
        <translation>The voice recording was not created!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>保存配音视频</source>
        <translation>Save voice-over video</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>正在合成音频与视频...</source>
        <translation>Mixing audio and video...</translation>
    </message>
    <message>
        <source>合成配音</source>
        <translation>Voice-over mixing</translation>
    </message>
    <message>
        <source>合成失败</source>
        <translation>Mixing failed</translation>
    </message>
    <message>
        <source>音频合成失败！
退出码: %1

错误信息:
%2</source>
        <translation>Audio mixing failed!
Exit code: %1

Error message:
%2</translation>
    </message>
    <message>
        <source>配音完成 ✓</source>
        <translation>Voice-over done ✓</translation>
    </message>
    <message>
        <source>配音完成</source>
        <translation>Voice-over done</translation>
    </message>
    <message>
        <source>配音视频已成功保存！</source>
        <translation>The voice-over video was saved!</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ Crop</translation>
    </message>
    <message>
        <source>🗜️ 压缩</source>
        <translation>🗜️ Compress</translation>
    </message>
    <message>
        <source>⚡ 变速</source>
        <translation>⚡ Speed</translation>
    </message>
    <message>
        <source>🔄 格式转换</source>
        <translation>🔄 Convert</translation>
    </message>
    <message>
        <source>🎙️ 配音</source>
        <translation>🎙️ Voice-over</translation>
    </message>
    <message>
        <source>🔪 音频切分</source>
        <translation>🔪 Split audio</translation>
    </message>
    <message>
        <source> 裁剪...</source>
        <translation> Trim...</translation>
    </message>
    <message>
        <source>🎬

移动鼠标到时间轴查看视频帧 </source>
        <translation>🎬

Move the mouse over the timeline to see video frames </translation>
    </message>
    <message>
        <source>播放器错误</source>
        <translation>Player error</translation>
    </message>
    <message>
        <source>播放器错误: %1
%2</source>
        <translation>Player error: %1
%2</translation>
    </message>
    <message>
        <source>当前时间: 00:00.0</source>
        <translation>Current time: 00:00.0</translation>
    </message>
    <message>
        <source>✂️ 删除中间段</source>
        <translation>✂️ Cut middle parts</translation>
    </message>
    <message>
        <source>➕ 添加</source>
        <translation>➕ Add</translation>
    </message>
    <message>
        <source>➖ 移除</source>
        <translation>➖ Remove</translation>
    </message>
    <message>
        <source>🗑️ 清空</source>
        <translation>🗑️ Clear</translation>
    </message>
    <message>
        <source> 播放选区</source>
        <translation> Play range</translation>
    </message>
    <message>
        <source> 导出裁剪视频</source>
        <translation> Export video</translation>
    </message>
    <message>
        <source>压缩设置</source>
        <translation>Compression settings</translation>
    </message>
    <message>
        <source>高质量 (CRF 23, 体积约压缩30%)</source>
        <translation>High quality (CRF 23, about 30% smaller)</translation>
    </message>
    <message>
        <source>均衡质量 (CRF 28, 体积约压缩50%)</source>
        <translation>Balanced (CRF 28, about 50% smaller)</translation>
    </message>
    <message>
        <source>高压缩 (CRF 32, 体积约压缩70%)</source>
        <translation>High compression (CRF 32, about 70% smaller)</translation>
    </message>
    <message>
        <source>压缩质量:</source>
        <translation>Compression quality:</translation>
    </message>
    <message>
        <source>保持原分辨率</source>
        <translation>Keep original resolution</translation>
    </message>
    <message>
        <source>输出分辨率:</source>
        <translation>Output resolution:</translation>
    </message>
    <message>
        <source>MP4 (推荐)</source>
        <translation>MP4 (recommended)</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Output format:</translation>
    </message>
    <message>
        <source> 导出压缩视频</source>
        <translation> Export video</translation>
    </message>
    <message>
        <source>变速设置</source>
        <translation>Speed settings</translation>
    </message>
    <message>
        <source>🐌 0.5倍速（慢速）</source>
        <translation>🐌 0.5x speed (slow)</translation>
    </message>
    <message>
        <source>🐢 0.75倍速</source>
        <translation>🐢 0.75x speed</translation>
    </message>
    <message>
        <source>▶️ 1.0倍速（正常）</source>
        <translation>▶️ 1.0x speed (normal)</translation>
    </message>
    <message>
        <source>🐇 1.5倍速</source>
        <translation>🐇 1.5x speed</translation>
    </message>
    <message>
        <source>🚀 2.0倍速（快速）</source>
        <translation>🚀 2.0x speed (fast)</translation>
    </message>
    <message>
        <source>⚡ 3.0倍速（极速）</source>
        <translation>⚡ 3.0x speed (very fast)</translation>
    </message>
    <message>
        <source>播放速度:</source>
        <translation>Playback speed:</translation>
    </message>
    <message>
        <source>💡 提示：
• 0.5倍速：视频/GIF时长变为原来的2倍（慢动作）
• 2.0倍速：视频/GIF时长变为原来的0.5倍（快进）
• 3.0倍速：视频/GIF时长变为原来的1/3（极速快进）
• 视频音频音调会保持不变
• 支持 MP4/AVI/MOV/GIF 等格式</source>
        <translation>💡 Tips:
• 0.5x: the video/GIF becomes twice as long (slow motion)
• 2.0x: the video/GIF becomes half as long (fast forward)
• 3.0x: the video/GIF becomes a third as long (very fast forward)
• The audio pitch stays the same
• Supports MP4/AVI/MOV/GIF and more</translation>
    </message>
    <message>
        <source> 导出变速视频</source>
        <translation> Export video</translation>
    </message>
    <message>
        <source>🎬 目标格式</source>
        <translation>🎬 Target format</translation>
    </message>
    <message>
        <source>📹 MP4 (H.264)</source>
        <translation>📹 MP4 (H.264)</translation>
    </message>
    <message>
        <source>🎞️ AVI (无损)</source>
        <translation>🎞️ AVI (lossless)</translation>
    </message>
    <message>
        <source>🎬 MOV (QuickTime)</source>
        <translation>🎬 MOV (QuickTime)</translation>
    </message>
    <message>
        <source>🎨 GIF 动图</source>
        <translation>🎨 GIF animation</translation>
    </message>
    <message>
        <source>🎥 WebM (Web)</source>
        <translation>🎥 WebM (Web)</translation>
    </message>
    <message>
        <source>🎵 MP3 (通用)</source>
        <translation>🎵 MP3 (universal)</translation>
    </message>
    <message>
        <source>🎼 WAV (无损)</source>
        <translation>🎼 WAV (lossless)</translation>
    </message>
    <message>
        <source>🎧 FLAC (无损压缩)</source>
        <translation>🎧 FLAC (lossless compression)</translation>
    </message>
    <message>
        <source>🔊 AAC (高质量)</source>
        <translation>🔊 AAC (high quality)</translation>
    </message>
    <message>
        <source>🎶 OGG (开源)</source>
        <translation>🎶 OGG (open source)</translation>
    </message>
    <message>
        <source>转换为:</source>
        <translation>Convert to:</translation>
    </message>
    <message>
        <source>🎨 GIF 设置</source>
        <translation>🎨 GIF settings</translation>
    </message>
    <message>
        <source>10 FPS (小文件)</source>
        <translation>10 FPS (small file)</translation>
    </message>
    <message>
        <source>15 FPS (推荐)</source>
        <translation>15 FPS (recommended)</translation>
    </message>
    <message>
        <source>20 FPS (流畅)</source>
        <translation>20 FPS (smooth)</translation>
    </message>
    <message>
        <source>30 FPS (高质量)</source>
        <translation>30 FPS (high quality)</translation>
    </message>
    <message>
        <source>帧率:</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>💡 提示：转换为 MP4 格式兼容性最好，GIF 适合制作动图分享。</source>
        <translation>💡 Tip: MP4 is the most compatible format; GIF is good for sharing animations.</translation>
    </message>
    <message>
        <source> 导出转换文件</source>
        <translation> Export file</translation>
    </message>
    <message>
        <source>✂️ 切分设置</source>
        <translation>✂️ Split settings</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Custom...</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>每段时长:</source>
        <translation>Segment length:</translation>
    </message>
    <message>
        <source>保持原格式</source>
        <translation>Keep original format</translation>
    </message>
    <message>
        <source>🎵 MP3</source>
        <translation>🎵 MP3</translation>
    </message>
    <message>
        <source>🎼 WAV</source>
        <translation>🎼 WAV</translation>
    </message>
    <message>
        <source>🎧 FLAC</source>
        <translation>🎧 FLAC</translation>
    </message>
    <message>
        <source>🔊 AAC</source>
        <translation>🔊 AAC</translation>
    </message>
    <message>
        <source>🎶 OGG</source>
        <translation>🎶 OGG</translation>
    </message>
    <message>
        <source>💡 提示：
• 将音频按固定时长切分成多个小文件
• 最后一个片段可能不足指定时长
• 文件将保存到原目录下的子文件夹中
• 支持 MP3/WAV/FLAC/AAC/OGG/M4A 等格式</source>
        <translation>💡 Tips:
• Splits the audio into small files of fixed length
• The last segment may be shorter
• Files are saved to a subfolder of the original folder
• Supports MP3/WAV/FLAC/AAC/OGG/M4A and more</translation>
    </message>
    <message>
        <source> 开始切分</source>
        <translation> Split</translation>
    </message>
    <message>
        <source>📹 视频预览</source>
        <translation>📹 Video preview</translation>
    </message>
    <message>
        <source>⚙️ 配音设置</source>
        <translation>⚙️ Voice-over settings</translation>
    </message>
    <message>
        <source>🎤 录音设备:</source>
        <translation>🎤 Device:</translation>
    </message>
    <message>
        <source>🔊 监控:</source>
        <translation>🔊 Monitor:</translation>
    </message>
    <message>
        <source>⚙️ 模式:</source>
        <translation>⚙️ Mode:</translation>
    </message>
    <message>
        <source>替换原声</source>
        <translation>Replace original audio</translation>
    </message>
    <message>
        <source>只保留新录音，删除视频原有声音</source>
        <translation>Keep only the new recording; remove the video&apos;s original sound</translation>
    </message>
    <message>
        <source>混合原声</source>
        <translation>Mix with original audio</translation>
    </message>
    <message>
        <source>保留原声 + 新录音混合</source>
        <translation>Keep the original sound and mix in the new recording</translation>
    </message>
    <message>
        <source>📊 音量:</source>
        <translation>📊 Volume:</translation>
    </message>
    <message>
        <source>原声</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>🔇 选项:</source>
        <translation>🔇 Options:</translation>
    </message>
    <message>
        <source>配音时静音播放（防回音）</source>
        <translation>Mute playback during voice-over (prevents echo)</translation>
    </message>
    <message>
        <source>勾选后配音时视频静音播放，避免麦克风录到扬声器声音导致回音</source>
        <translation>When checked, the video plays muted during voice-over so the microphone doesn&apos;t pick up the speakers and cause echo</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; 就绪</source>
        <translation>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; Ready</translation>
    </message>
    <message>
        <source> 停止</source>
        <translation> Stop</translation>
    </message>
    <message>
        <source> 开始配音</source>
        <translation> Voice-over</translation>
    </message>
    <message>
        <source>视频从头播放，同时录制麦克风
播放结束自动合成，或点击[停止]提前结束</source>
        <translation>The video plays from the start while the microphone records
It is mixed when playback ends, or click [Stop] to finish early</translation>
    </message>
    <message>
        <source>输出文件不能是正在编辑的源文件，请另选文件名。</source>
        <translation>The output file can&apos;t be the source file being edited. Please choose another file name.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>所选范围太短，至少 0.5 秒</source>
        <translation>The selected range is too short; at least 0.5 seconds</translation>
    </message>
    <message>
        <source> 停止播放</source>
        <translation> Stop</translation>
    </message>
    <message>
        <source>✂️ 编辑视频</source>
        <translation>✂️ Edit video</translation>
    </message>
    <message>
        <source>提取失败</source>
        <translation>Extraction failed</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Failed to load</translation>
    </message>
    <message>
        <source>未生成</source>
        <translation>Not created</translation>
    </message>
    <message>
        <source>当前是正常速度（1.0倍速），无需变速处理</source>
        <translation>The speed is already normal (1.0x); nothing to change</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>保存变速GIF</source>
        <translation>Save speed-changed GIF</translation>
    </message>
    <message>
        <source>GIF动图</source>
        <translation>GIF animation</translation>
    </message>
    <message>
        <source>保存变速视频</source>
        <translation>Save speed-changed video</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2...</source>
        <translation>Processing %2 at %1x speed...</translation>
    </message>
    <message>
        <source>变速处理</source>
        <translation>Speed change</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2... %3%
已处理: %4 / %5</source>
        <translation>Processing %2 at %1x speed... %3%
Processed: %4 / %5</translation>
    </message>
    <message>
        <source>变速处理失败</source>
        <translation>Speed change failed</translation>
    </message>
    <message>
        <source>✅ %1变速完成！

原始时长: %2
新时长: %3
播放速度: %4倍
文件大小: %5 MB</source>
        <translation>✅ %1 speed change complete!

Original length: %2
New length: %3
Playback speed: %4x
File size: %5 MB</translation>
    </message>
    <message>
        <source>⚠️ 无法计算：请先加载音频文件</source>
        <translation>⚠️ Cannot calculate: please load an audio file first</translation>
    </message>
    <message>
        <source>📊 预览信息：
• 音频总时长：%1
• 每段时长：%2 秒
• 将生成：%3 个文件
• 文件名：%4_001.%5 ~ %4_%6.%5
• 最后片段：%7 秒</source>
        <translation>📊 Preview:
• Total audio length: %1
• Segment length: %2 s
• Files to create: %3
• File names: %4_001.%5 ~ %4_%6.%5
• Last segment: %7 s</translation>
    </message>
    <message>
        <source>无法获取音频时长，请检查文件是否有效！</source>
        <translation>Cannot get the audio length. Please check that the file is valid!</translation>
    </message>
    <message>
        <source>正在切分音频...
将生成 %1 个文件</source>
        <translation>Splitting audio...
%1 files will be created</translation>
    </message>
    <message>
        <source>音频切分</source>
        <translation>Split audio</translation>
    </message>
    <message>
        <source>切分失败</source>
        <translation>Splitting failed</translation>
    </message>
    <message>
        <source>音频切分失败！

可能原因：
1. 音频格式不支持
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>Audio splitting failed!

Possible reasons:
1. The audio format is not supported
2. The file is damaged
3. Not enough disk space</translation>
    </message>
    <message>
        <source>切分完成</source>
        <translation>Splitting complete</translation>
    </message>
    <message>
        <source>🎉 音频切分完成！</source>
        <translation>🎉 Audio split complete!</translation>
    </message>
    <message>
        <source>已生成 %1 个文件
保存位置：%2</source>
        <translation>%1 files created
Saved to: %2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>裁剪后的视频太短（至少需要0.5秒）</source>
        <translation>The trimmed video is too short (at least 0.5 seconds needed)</translation>
    </message>
    <message>
        <source>保存为...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>保存超时</source>
        <translation>Save timed out</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>删除段覆盖了整个视频！没有内容可以保留。</source>
        <translation>The cut parts cover the whole video! Nothing would be left.</translation>
    </message>
    <message>
        <source>保留的视频太短（至少需要0.5秒）</source>
        <translation>The video left is too short (at least 0.5 seconds needed)</translation>
    </message>
    <message>
        <source>正在裁剪视频... %1%</source>
        <translation>Trimming the video... %1%</translation>
    </message>
    <message>
        <source>正在提取视频片段...</source>
        <translation>Extracting video parts...</translation>
    </message>
    <message>
        <source>正在提取片段 %1/%2...</source>
        <translation>Extracting part %1/%2...</translation>
    </message>
    <message>
        <source>提取片段 %1 失败</source>
        <translation>Failed to extract part %1</translation>
    </message>
    <message>
        <source>正在合并片段...</source>
        <translation>Joining parts...</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>Cannot create a temporary file</translation>
    </message>
    <message>
        <source>合并视频失败</source>
        <translation>Failed to join the video</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>✅ 已保存裁剪</source>
        <translation>✅ Trimmed video saved</translation>
    </message>
    <message>
        <source>无效范围</source>
        <translation>Invalid range</translation>
    </message>
    <message>
        <source>开始时间必须小于结束时间！
请在时间轴上选择要删除的片段。</source>
        <translation>The start time must be before the end time!
Please choose the part to cut on the timeline.</translation>
    </message>
    <message>
        <source>范围太小</source>
        <translation>Range too small</translation>
    </message>
    <message>
        <source>删除片段至少需要 0.1 秒！</source>
        <translation>A cut part must be at least 0.1 seconds!</translation>
    </message>
    <message>
        <source>范围重叠</source>
        <translation>Ranges overlap</translation>
    </message>
    <message>
        <source>新的删除片段与已有片段重叠！
请选择不重叠的时间范围。</source>
        <translation>The new cut part overlaps an existing one!
Please choose a range that doesn&apos;t overlap.</translation>
    </message>
    <message>
        <source>删除 %1 - %2 (时长: %3)</source>
        <translation>Cut %1 - %2 (length: %3)</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Confirm clear</translation>
    </message>
    <message>
        <source>确定要清空所有删除片段吗？</source>
        <translation>Clear all cut parts?</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Preview failed</translation>
    </message>
    <message>
        <source>无法生成该段预览片段</source>
        <translation>Cannot create a preview clip for this part</translation>
    </message>
    <message>
        <source>当前时间: </source>
        <translation>Current time: </translation>
    </message>
</context>
</TS>
