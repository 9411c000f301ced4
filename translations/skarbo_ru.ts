<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>AIDialogWindow</name>
    <message>
        <source>AI 对话</source>
        <translation>AI-чат</translation>
    </message>
    <message>
        <source>🤖 选择AI模型:</source>
        <translation>🤖 Модель AI:</translation>
    </message>
    <message>
        <source>选择要使用的AI模型</source>
        <translation>Выберите модель AI</translation>
    </message>
    <message>
        <source>🗑️ 新对话</source>
        <translation>🗑️ Новый чат</translation>
    </message>
    <message>
        <source>清除对话历史，开始新的对话</source>
        <translation>Очистить историю чата и начать новый чат</translation>
    </message>
    <message>
        <source>截图后，输入问题开始对话...</source>
        <translation>Сделайте снимок и введите вопрос, чтобы начать чат...</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>📋 模板:</source>
        <translation>📋 Шаблон:</translation>
    </message>
    <message>
        <source>请输入您的问题...
Enter 发送，Shift+Enter 换行</source>
        <translation>Введите вопрос...
Enter — отправить, Shift+Enter — новая строка</translation>
    </message>
    <message>
        <source>📤 发送</source>
        <translation>📤 Отправить</translation>
    </message>
    <message>
        <source>⏹ 停止</source>
        <translation>⏹ Стоп</translation>
    </message>
    <message>
        <source>🔄 清空</source>
        <translation>🔄 Очистить</translation>
    </message>
    <message>
        <source>💡 深度思考</source>
        <translation>💡 Глубокое мышление</translation>
    </message>
    <message>
        <source>开启后AI会先进行推理思考再回答，适合复杂问题（会消耗更多时间和Token）</source>
        <translation>Если включено, AI сначала рассуждает, а потом отвечает; подходит для сложных вопросов (занимает больше времени и токенов)</translation>
    </message>
    <message>
        <source>Skarbo AI - 视觉模型</source>
        <translation>Skarbo AI — визуальная модель</translation>
    </message>
    <message>
        <source>Skarbo AI（支持图片识别）</source>
        <translation>Skarbo AI (понимает изображения)</translation>
    </message>
    <message>
        <source>Skarbo AI - 语言模型</source>
        <translation>Skarbo AI — языковая модель</translation>
    </message>
    <message>
        <source>Skarbo AI（仅文本，自动识别文字）</source>
        <translation>Skarbo AI (только текст, текст распознаётся автоматически)</translation>
    </message>
    <message>
        <source>⚠️ 请配置支持图片识别的AI模型</source>
        <translation>⚠️ Настройте модель AI, которая понимает изображения</translation>
    </message>
    <message>
        <source>📷 当前截图：</source>
        <translation>📷 Текущий снимок:</translation>
    </message>
    <message>
        <source>输入问题后发送，开始与 AI 对话</source>
        <translation>Введите вопрос и отправьте его, чтобы начать чат с AI</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>请输入问题！</source>
        <translation>Введите вопрос!</translation>
    </message>
    <message>
        <source>正在处理中，请稍候...</source>
        <translation>Идёт обработка, подождите...</translation>
    </message>
    <message>
        <source>对话已被其他 AI 请求中断，请重新发送</source>
        <translation>Чат прерван другим запросом к AI. Отправьте сообщение снова</translation>
    </message>
    <message>
        <source>⏹ 已停止生成（内容未保存到对话历史）</source>
        <translation>⏹ Генерация остановлена (ответ не сохранён в истории чата)</translation>
    </message>
    <message>
        <source>没有内容可复制</source>
        <translation>Нечего копировать</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Копировать выделенное</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Копировать всё</translation>
    </message>
    <message>
        <source>请求速率超限</source>
        <translation>Превышен лимит запросов</translation>
    </message>
    <message>
        <source>请稍后再试</source>
        <translation>Повторите попытку позже</translation>
    </message>
    <message>
        <source>API 配额已用完</source>
        <translation>Квота API исчерпана</translation>
    </message>
    <message>
        <source>请检查账户余额或升级套餐</source>
        <translation>Проверьте баланс счёта или смените тариф</translation>
    </message>
    <message>
        <source>API Key 无效</source>
        <translation>Недействительный API Key</translation>
    </message>
    <message>
        <source>请检查 API Key 是否正确</source>
        <translation>Проверьте правильность API Key</translation>
    </message>
    <message>
        <source>API 认证失败</source>
        <translation>Ошибка аутентификации API</translation>
    </message>
    <message>
        <source>API 返回了错误</source>
        <translation>API вернул ошибку</translation>
    </message>
    <message>
        <source>请检查配置或稍后再试</source>
        <translation>Проверьте настройки или повторите попытку позже</translation>
    </message>
    <message>
        <source>API 访问被拒绝</source>
        <translation>Доступ к API запрещён</translation>
    </message>
    <message>
        <source>请检查 API Key 权限或账户配额</source>
        <translation>Проверьте права API Key или квоту аккаунта</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Слишком много запросов</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用</source>
        <translation>Сервис AI временно недоступен</translation>
    </message>
    <message>
        <source>服务器出现问题，请稍后再试</source>
        <translation>Проблема на сервере. Повторите попытку позже</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <source>请检查网络或 API 地址是否正确</source>
        <translation>Проверьте сеть и адрес API</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>Сервер закрыл соединение</translation>
    </message>
    <message>
        <source>找不到服务器</source>
        <translation>Сервер не найден</translation>
    </message>
    <message>
        <source>请检查 Base URL 是否正确</source>
        <translation>Проверьте правильность Base URL</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Время ожидания запроса истекло</translation>
    </message>
    <message>
        <source>请检查网络连接</source>
        <translation>Проверьте подключение к сети</translation>
    </message>
    <message>
        <source>SSL 连接失败</source>
        <translation>Ошибка SSL-соединения</translation>
    </message>
    <message>
        <source>请检查网络环境或证书</source>
        <translation>Проверьте сеть или сертификаты</translation>
    </message>
    <message>
        <source>服务器返回错误 (HTTP %1)</source>
        <translation>Сервер вернул ошибку (HTTP %1)</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Ошибка подключения к сети</translation>
    </message>
    <message>
        <source>AI 没有返回内容</source>
        <translation>AI не вернул ответ</translation>
    </message>
    <message>
        <source>请检查模型配置或稍后再试</source>
        <translation>Проверьте настройки модели или повторите попытку позже</translation>
    </message>
    <message>
        <source>选择常用提示词模板...</source>
        <translation>Выберите шаблон промпта...</translation>
    </message>
    <message>
        <source>请先输入内容再保存为模板</source>
        <translation>Сначала введите текст, затем сохраните его как шаблон</translation>
    </message>
    <message>
        <source>暂无已保存的模板</source>
        <translation>Сохранённых шаблонов пока нет</translation>
    </message>
    <message>
        <source>管理提示词模板</source>
        <translation>Управление шаблонами промптов</translation>
    </message>
    <message>
        <source>📋 共有 %1 个模板（勾选要删除的项）：</source>
        <translation>📋 Шаблонов: %1 (отметьте те, что нужно удалить):</translation>
    </message>
    <message>
        <source>✓ 全选</source>
        <translation>✓ Все</translation>
    </message>
    <message>
        <source>⇄ 反选</source>
        <translation>⇄ Инверсия</translation>
    </message>
    <message>
        <source>🗑️ 删除选中</source>
        <translation>🗑️ Удалить выбранные</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>请先勾选要删除的模板</source>
        <translation>Сначала отметьте шаблоны для удаления</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>确定要删除 %1 个模板吗？</source>
        <translation>Удалить шаблоны (%1)?</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>Не удалось прочитать ответ сервера</translation>
    </message>
    <message>
        <source>请检查 Base URL 或稍后再试</source>
        <translation>Проверьте Base URL или повторите попытку позже</translation>
    </message>
</context>
<context>
    <name>AIServiceRefusal</name>
    <message>
        <source>翻译功能需要 AI 服务。</source>
        <translation>Для перевода нужен сервис AI.</translation>
    </message>
    <message>
        <source>智能解读功能需要 AI 服务。</source>
        <translation>Для умного анализа нужен сервис AI.</translation>
    </message>
    <message>
        <source>表格识别功能需要 AI 服务。</source>
        <translation>Для распознавания таблиц нужен сервис AI.</translation>
    </message>
    <message>
        <source>AI 对话功能需要支持图片识别的 AI 服务。</source>
        <translation>Для AI-чата нужен сервис AI, который распознаёт изображения.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能需要 Skarbo AI 服务，此版本没有配置该服务的地址，无法使用。</source>
        <translation>Для распознавания формул LaTeX нужен сервис Skarbo AI, но в этой сборке не настроен его адрес, поэтому функция недоступна.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能仅支持 Skarbo AI 服务。</source>
        <translation>Распознавание формул LaTeX работает только с сервисом Skarbo AI.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>В «Настройках сервисов AI» отметьте «Skarbo AI» или отметьте «Свои сервисы AI» и добавьте собственный сервис языковой модели (совместимые с OpenAI Base URL и API Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>В «Настройках сервисов AI» отметьте «Свои сервисы AI» и добавьте собственный сервис языковой модели (совместимые с OpenAI Base URL и API Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>В «Настройках сервисов AI» отметьте «Skarbo AI» или отметьте «Свои сервисы AI» и добавьте сервис языковой модели, распознающий изображения (совместимые с OpenAI Base URL и API Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>В «Настройках сервисов AI» отметьте «Свои сервисы AI» и добавьте сервис языковой модели, распознающий изображения (совместимые с OpenAI Base URL и API Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并启用百度表格识别（填写 API Key 和 Secret Key）。</source>
        <translation>В «Настройках сервисов AI» отметьте «Skarbo AI» или отметьте «Свои сервисы AI» и включите распознавание таблиц Baidu (с его API Key и Secret Key).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，启用百度表格识别并填写 API Key 和 Secret Key。</source>
        <translation>В «Настройках сервисов AI» отметьте «Свои сервисы AI», включите распознавание таблиц Baidu и введите его API Key и Secret Key.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」。</source>
        <translation>В «Настройках сервисов AI» отметьте «Skarbo AI».</translation>
    </message>
    <message>
        <source>需要配置AI模型</source>
        <translation>Нужна модель AI</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Функция недоступна</translation>
    </message>
    <message>
        <source>翻译服务不可用</source>
        <translation>Сервис перевода недоступен</translation>
    </message>
    <message>
        <source>没有配置可用的翻译服务！</source>
        <translation>Не настроен ни один пригодный сервис перевода!</translation>
    </message>
    <message>
        <source>服务未配置</source>
        <translation>Сервис не настроен</translation>
    </message>
    <message>
        <source>表格识别服务未配置或未启用。</source>
        <translation>Сервис распознавания таблиц не настроен или не включён.</translation>
    </message>
    <message>
        <source>AI服务不可用</source>
        <translation>Сервис AI недоступен</translation>
    </message>
    <message>
        <source>没有配置可用的AI服务！</source>
        <translation>Не настроен ни один пригодный сервис AI!</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR недоступно</translation>
    </message>
    <message>
        <source>请先在 AI 服务设置中启用 OCR 服务</source>
        <translation>Сначала включите сервис OCR в настройках сервисов AI</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR недоступно</translation>
    </message>
    <message>
        <source>翻译功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>Для перевода сначала нужно распознать текст снимка
Сначала загрузите модели OCR или настройте облачный сервис.</translation>
    </message>
    <message>
        <source>智能解读功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>Для умного анализа сначала нужно распознать текст снимка
Сначала загрузите модели OCR или настройте облачный сервис.</translation>
    </message>
    <message>
        <source>打开 AI 服务配置</source>
        <translation>Открыть настройки сервисов AI</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsDialog</name>
    <message>
        <source>使用说明</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>AI 服务配置</source>
        <translation>Настройки сервисов AI</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Настройки перевода</translation>
    </message>
    <message>
        <source>目标语言:</source>
        <translation>Язык перевода:</translation>
    </message>
    <message>
        <source>风格:</source>
        <translation>Стиль:</translation>
    </message>
    <message>
        <source>保持格式</source>
        <translation>Сохранять форматирование</translation>
    </message>
    <message>
        <source>尽可能保留原文的换行、段落和排版格式</source>
        <translation>По возможности сохранять переносы строк, абзацы и разметку оригинала</translation>
    </message>
    <message>
        <source>翻译模式:</source>
        <translation>Режим перевода:</translation>
    </message>
    <message>
        <source>AI 服务来源</source>
        <translation>Источники сервисов AI</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Можно выбрать несколько; приоритет: свои &gt; Skarbo &gt; локальный</translation>
    </message>
    <message>
        <source>🌐 Skarbo AI</source>
        <translation>🌐 Skarbo AI</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>← 无需配置，即开即用</source>
        <translation>← Без настройки, сразу готово</translation>
    </message>
    <message>
        <source>⚙️ 自定义 AI 服务</source>
        <translation>⚙️ Свои сервисы AI</translation>
    </message>
    <message>
        <source>← 使用您自己的 API Key</source>
        <translation>← С вашим собственным API Key</translation>
    </message>
    <message>
        <source>💻 只使用本地服务</source>
        <translation>💻 Только локальные сервисы</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>← 仅本地OCR，无需联网</source>
        <translation>← Только локальное OCR, без сети</translation>
    </message>
    <message>
        <source>配置您自己的 AI 服务账户。大模型服务可以自由添加和删除，特定服务（如百度 OCR）为固定配置。</source>
        <translation>Настройте собственные аккаунты сервисов AI. Сервисы больших языковых моделей можно свободно добавлять и удалять; специальные сервисы (например, Baidu OCR) настраиваются фиксированно.</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Большие языковые модели</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Добавить</translation>
    </message>
    <message>
        <source>暂无配置，点击「+ 添加服务」添加您的大模型服务</source>
        <translation>Пока ничего не настроено. Нажмите «+ Добавить сервис», чтобы добавить сервис LLM</translation>
    </message>
    <message>
        <source>特定服务</source>
        <translation>Специальные сервисы</translation>
    </message>
    <message>
        <source>以下服务为特定能力服务，配置项固定不可增删。</source>
        <translation>Ниже — сервисы со специальными возможностями; их набор фиксирован, добавлять и удалять их нельзя.</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Включить сервис Baidu OCR</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Распознавание таблиц Baidu</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Включить сервис распознавания таблиц Baidu</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>URL распознавания таблиц:</translation>
    </message>
    <message>
        <source>Skarbo AI 云服务</source>
        <translation>Облачный сервис Skarbo AI</translation>
    </message>
    <message>
        <source>无需配置，开箱即用的 AI 能力</source>
        <translation>Готовые функции AI без настройки</translation>
    </message>
    <message>
        <source>本地离线服务</source>
        <translation>Локальные офлайн-сервисы</translation>
    </message>
    <message>
        <source>完全离线运行，无需网络连接</source>
        <translation>Работает полностью офлайн, без подключения к сети</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>确定要删除服务「%1」吗？</source>
        <translation>Удалить сервис «%1»?</translation>
    </message>
    <message>
        <source>加载配置失败</source>
        <translation>Не удалось загрузить настройки</translation>
    </message>
    <message>
        <source>配置错误</source>
        <translation>Ошибка настроек</translation>
    </message>
    <message>
        <source>百度 OCR 已启用但 API Key 或 Secret Key 为空！</source>
        <translation>Baidu OCR включён, но API Key или Secret Key не заполнен!</translation>
    </message>
    <message>
        <source>百度表格识别已启用但 API Key 或 Secret Key 为空！</source>
        <translation>Распознавание таблиц Baidu включено, но API Key или Secret Key не заполнен!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>加载配置时发生错误：%1
将使用默认配置。</source>
        <translation>Ошибка при загрузке настроек: %1
Будут использованы настройки по умолчанию.</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 API Key 为空！</source>
        <translation>Сервис «%1» включён, но ключ API не указан!</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 Base URL 为空！</source>
        <translation>Сервис «%1» включён, но Base URL не указан!</translation>
    </message>
    <message>
        <source>保存配置时发生错误：%1</source>
        <translation>Ошибка при сохранении настроек: %1</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsWidget</name>
    <message>
        <source>AI 服务来源</source>
        <translation>Источники сервисов AI</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Можно выбрать несколько; приоритет: свои &gt; Skarbo &gt; локальный</translation>
    </message>
    <message>
        <source>自定义 AI 服务（使用自己的 API Key）</source>
        <translation>Свои сервисы AI (собственный API Key)</translation>
    </message>
    <message>
        <source>配置自己的大语言模型和特定服务，优先级最高</source>
        <translation>Ваши собственные большие языковые модели и специальные сервисы; высший приоритет</translation>
    </message>
    <message>
        <source>Skarbo AI（推荐，开箱即用）</source>
        <translation>Skarbo AI (рекомендуется, сразу готово)</translation>
    </message>
    <message>
        <source>云端AI服务，功能完整，无需配置</source>
        <translation>Облачный сервис AI со всеми функциями, без настройки</translation>
    </message>
    <message>
        <source>仅本地服务（离线，仅支持OCR）</source>
        <translation>Только локальные сервисы (офлайн, только OCR)</translation>
    </message>
    <message>
        <source>无需联网，仅使用本地OCR功能，优先级最低</source>
        <translation>Без сети, только локальное OCR; низший приоритет</translation>
    </message>
    <message>
        <source>OCR 配置</source>
        <translation>Настройки OCR</translation>
    </message>
    <message>
        <source>显示识别结果窗口（默认）</source>
        <translation>Показывать окно результата распознавания (по умолчанию)</translation>
    </message>
    <message>
        <source>OCR 完成后弹出结果窗口，可查看、编辑和复制</source>
        <translation>После OCR открывается окно результата для просмотра, правки и копирования текста</translation>
    </message>
    <message>
        <source>不显示窗口，自动复制到剪贴板</source>
        <translation>Без окна, сразу копировать в буфер обмена</translation>
    </message>
    <message>
        <source>OCR 完成后直接将识别文本复制到剪贴板，不弹出窗口</source>
        <translation>После OCR распознанный текст сразу копируется в буфер обмена, без окна</translation>
    </message>
    <message>
        <source>OCR结果窗口默认置顶</source>
        <translation>Окно результата OCR поверх всех окон</translation>
    </message>
    <message>
        <source>勾选后，新打开的OCR识别结果窗口将自动置顶显示，方便摘抄内容</source>
        <translation>Если отмечено, новые окна результата OCR остаются поверх всех окон — удобно переписывать текст</translation>
    </message>
    <message>
        <source>💡 置顶后窗口将保持在最前，不会被其他窗口遮挡。每个窗口仍可单独取消置顶。</source>
        <translation>💡 Окно поверх всех окон не перекрывается другими окнами. Для каждого окна это можно отключить отдельно.</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Настройки перевода</translation>
    </message>
    <message>
        <source>目标语言：</source>
        <translation>Язык перевода:</translation>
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
        <translation>Стиль перевода:</translation>
    </message>
    <message>
        <source>翻译模式：</source>
        <translation>Режим перевода:</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Большие языковые модели</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Добавить</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Включить сервис Baidu OCR</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Распознавание таблиц Baidu</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Включить сервис распознавания таблиц Baidu</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>URL распознавания таблиц:</translation>
    </message>
</context>
<context>
    <name>AISettingsParts</name>
    <message>
        <source>请输入百度 API Key</source>
        <translation>Введите API Key Baidu</translation>
    </message>
    <message>
        <source>请输入百度 Secret Key</source>
        <translation>Введите Secret Key Baidu</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>抹除原文背景</source>
        <translation>Стирать фон оригинала</translation>
    </message>
    <message>
        <source>在叠加译文前，用背景色填充原文区域</source>
        <translation>Перед наложением перевода заливать область исходного текста цветом фона</translation>
    </message>
    <message>
        <source>译文偏移:</source>
        <translation>Смещение перевода:</translation>
    </message>
    <message>
        <source>所有译文整体向下偏移的像素数</source>
        <translation>На сколько пикселей сместить весь перевод вниз</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>Дословный</translation>
    </message>
    <message>
        <source>逐字逐句翻译，保持原文结构</source>
        <translation>Перевод слово в слово с сохранением структуры оригинала</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>Вольный</translation>
    </message>
    <message>
        <source>根据语境灵活翻译，更符合目标语言习惯（推荐）</source>
        <translation>Гибкий перевод по контексту, естественный для языка перевода (рекомендуется)</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>Локализованный</translation>
    </message>
    <message>
        <source>文化适配翻译，转换习语和文化特定表达</source>
        <translation>Культурная адаптация: перевод идиом и культурно-специфичных выражений</translation>
    </message>
    <message>
        <source>文本翻译</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>译文显示在文本面板中，通顺自然</source>
        <translation>Перевод показывается в текстовой панели, гладко и естественно</translation>
    </message>
    <message>
        <source>图片翻译</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>译文直接叠加到原图上，方便对照</source>
        <translation>Перевод накладывается прямо на исходное изображение для удобного сравнения</translation>
    </message>
    <message>
        <source>此版本未配置 Skarbo AI 服务地址，不可用</source>
        <translation>Недоступно: в этой сборке не настроен адрес сервиса Skarbo AI</translation>
    </message>
</context>
<context>
    <name>BaiduOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>Изображение слишком большое. Выделите область поменьше</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Неверные данные снимка. Сделайте снимок заново и повторите попытку</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>Ответ не является корректным JSON-объектом</translation>
    </message>
    <message>
        <source>响应中没有 words_result 字段</source>
        <translation>В ответе нет поля words_result</translation>
    </message>
</context>
<context>
    <name>BaiduServiceBase</name>
    <message>
        <source>已开始新的识别，此请求已取消</source>
        <translation>Начато новое распознавание; этот запрос отменён</translation>
    </message>
</context>
<context>
    <name>BaiduTableOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>Изображение слишком большое. Выделите область поменьше</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Неверные данные снимка. Сделайте снимок заново и повторите попытку</translation>
    </message>
</context>
<context>
    <name>ComponentDownloader</name>
    <message>
        <source>未知源</source>
        <translation>Неизвестный источник</translation>
    </message>
    <message>
        <source>所有下载源均失败 (%1/%2)：

最后错误：%3

请检查：
1. 网络连接是否正常
2. 防火墙设置
3. 稍后重试</source>
        <translation>Все источники загрузки недоступны (%1/%2):

Последняя ошибка: %3

Проверьте:
1. Подключение к сети
2. Настройки брандмауэра
3. Или повторите попытку позже</translation>
    </message>
    <message>
        <source>下载的文件超过 %1 MB，已停止下载</source>
        <translation>Загружаемый файл больше %1 МБ; загрузка остановлена</translation>
    </message>
    <message>
        <source>解压文件失败：解压后的文件超过 %1 MB</source>
        <translation>Не удалось распаковать: распакованные файлы превысят %1 МБ</translation>
    </message>
    <message>
        <source>解压文件失败：压缩包中的条目超过 %1 个</source>
        <translation>Не удалось распаковать: в архиве больше %1 элементов</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>即将开始录制...</source>
        <translation>Скоро запись...</translation>
    </message>
</context>
<context>
    <name>CredentialRedirect</name>
    <message>
        <source>服务地址重定向到了其他主机，已停止请求</source>
        <translation>Адрес сервиса перенаправил на другой хост; запрос остановлен</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>OCR 模型文件</source>
        <translation>Файлы модели OCR</translation>
    </message>
    <message>
        <source>视频编码组件</source>
        <translation>Компонент кодирования видео</translation>
    </message>
    <message>
        <source>组件</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>下载组件</source>
        <translation>Загрузка компонента</translation>
    </message>
    <message>
        <source>正在下载 %1</source>
        <translation>Загрузка: %1</translation>
    </message>
    <message>
        <source>准备开始...</source>
        <translation>Подготовка...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 下载并安装成功！</source>
        <translation>%1: загружено и установлено!</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>%1 下载失败：
%2

请检查网络连接后重试。</source>
        <translation>Не удалось загрузить %1:
%2

Проверьте подключение к сети и повторите попытку.</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Отменить загрузку</translation>
    </message>
    <message>
        <source>确定要取消下载吗？</source>
        <translation>Отменить загрузку?</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置经过校验的下载源。</source>
        <translation>%1 нельзя загрузить: в этой сборке не настроен проверенный источник загрузки.</translation>
    </message>
    <message>
        <source>

请通过系统的软件包安装 ffmpeg（含 ffprobe），或手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Установите ffmpeg (вместе с ffprobe) из пакетов системы или вручную поместите %1 в эту папку:
%2</translation>
    </message>
    <message>
        <source>

请手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Вручную поместите %1 в эту папку:
%2</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置下载源。</source>
        <translation>%1 нельзя загрузить: в этой сборке не настроен источник загрузки.</translation>
    </message>
</context>
<context>
    <name>EditableTextBox</name>
    <message>
        <source>字体: %1pt</source>
        <translation>Шрифт: %1pt</translation>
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
        <translation>Проводник</translation>
    </message>
    <message>
        <source>此电脑</source>
        <translation>Этот компьютер</translation>
    </message>
    <message>
        <source>桌面</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Загрузки</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsWidget</name>
    <message>
        <source>系统托盘图标</source>
        <translation>Значок в трее</translation>
    </message>
    <message>
        <source>选择图标...</source>
        <translation>Выбрать значок...</translation>
    </message>
    <message>
        <source>选择自定义的托盘图标文件（支持 .ico .png .jpg .svg 格式）</source>
        <translation>Выбрать свой файл значка для трея (.ico .png .jpg .svg)</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>恢复为应用程序默认图标</source>
        <translation>Вернуть значок приложения по умолчанию</translation>
    </message>
    <message>
        <source>当前：默认图标</source>
        <translation>Сейчас: значок по умолчанию</translation>
    </message>
    <message>
        <source>💡 推荐使用 32×32 或 64×64 像素的 .ico 或 .png 格式图标（支持透明背景）</source>
        <translation>💡 Рекомендуется значок .ico или .png 32×32 или 64×64 пикселя (прозрачный фон поддерживается)</translation>
    </message>
    <message>
        <source>性能兼容</source>
        <translation>Производительность и совместимость</translation>
    </message>
    <message>
        <source>低配置模式（减少截图卡顿）</source>
        <translation>Экономный режим (снимки без задержек)</translation>
    </message>
    <message>
        <source>适用于低核/低性能设备，降低后台检测频率并限制并发任务。</source>
        <translation>Для слабых устройств: реже фоновое обнаружение, меньше параллельных задач.</translation>
    </message>
    <message>
        <source>开启后会降低后台检测频率，并在截图时减少预缓存竞争；UI元素高亮响应可能略有延迟。</source>
        <translation>Если включено, фоновое обнаружение идёт реже, а снимки меньше конкурируют с предварительным кэшированием; подсветка элементов интерфейса может слегка запаздывать.</translation>
    </message>
    <message>
        <source>选择托盘图标</source>
        <translation>Выбор значка для трея</translation>
    </message>
    <message>
        <source>图标文件 (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;所有文件 (*)</source>
        <translation>Файлы значков (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Сейчас: %1</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>所选文件不是有效的图片格式，请选择 .ico、.png、.jpg 或 .svg 格式的图标文件。</source>
        <translation>Выбранный файл не является изображением. Выберите файл значка .ico, .png, .jpg или .svg.</translation>
    </message>
</context>
<context>
    <name>HistoryBrowserWindow</name>
    <message>
        <source>今天</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>本周</source>
        <translation>На этой неделе</translation>
    </message>
    <message>
        <source>更早</source>
        <translation>Ранее</translation>
    </message>
    <message>
        <source>历史截图浏览</source>
        <translation>История снимков</translation>
    </message>
    <message>
        <source>加载中...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>📅 筛选:</source>
        <translation>📅 Фильтр:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>本月</source>
        <translation>В этом месяце</translation>
    </message>
    <message>
        <source> 精选</source>
        <translation> Избранное</translation>
    </message>
    <message>
        <source>仅显示收藏的截图</source>
        <translation>Показывать только избранные снимки</translation>
    </message>
    <message>
        <source>搜索截图内容 (OCR)...</source>
        <translation>Поиск по тексту снимков (OCR)...</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>  %1 (%2 张)</source>
        <translation>  %1 (%2)</translation>
    </message>
    <message>
        <source>📥 加载更多 (%1 张)</source>
        <translation>📥 Загрузить ещё (%1)</translation>
    </message>
    <message>
        <source>🔍

未找到包含 &quot;%1&quot; 的截图

请尝试其他关键词</source>
        <translation>🔍

Нет снимков с текстом «%1»

Попробуйте другие слова</translation>
    </message>
    <message>
        <source>★

暂无收藏的截图

点击卡片上的 ☆ 按钮收藏截图</source>
        <translation>★

Избранных снимков пока нет

Нажмите ☆ на карточке, чтобы добавить снимок в избранное</translation>
    </message>
    <message>
        <source>📷

该时间段暂无截图

可选择其他时间范围</source>
        <translation>📷

За этот период снимков нет

Выберите другой период</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 0 张)</source>
        <translation>Снимков: %1, подходит: 0</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，%2)</source>
        <translation>Снимков: %1, %2</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 %2 张，%3)</source>
        <translation>Снимков: %1, подходит: %2, %3</translation>
    </message>
    <message>
        <source> - 已显示最近 %1 张</source>
        <translation> - показано: %1</translation>
    </message>
    <message>
        <source>已显示最近 \d+ 张</source>
        <translation>показано: \d+</translation>
    </message>
    <message>
        <source>已显示最近 %1 张</source>
        <translation>показано: %1</translation>
    </message>
    <message>
        <source>🔍 找到 %1 张包含 &quot;%2&quot; 的截图</source>
        <translation>🔍 Снимков с текстом «%2»: %1</translation>
    </message>
    <message>
        <source>🔍 未找到包含 &quot;%1&quot; 的截图</source>
        <translation>🔍 Нет снимков с текстом «%1»</translation>
    </message>
    <message>
        <source>🖼️ 打开预览</source>
        <translation>🖼️ Открыть просмотр</translation>
    </message>
    <message>
        <source>📂 在文件夹中显示</source>
        <translation>📂 Показать в папке</translation>
    </message>
    <message>
        <source>📋 复制路径</source>
        <translation>📋 Копировать путь</translation>
    </message>
    <message>
        <source>🗑️ 删除</source>
        <translation>🗑️ Удалить</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>无法加载图片文件</source>
        <translation>Не удалось загрузить файл изображения</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>确定要删除这张截图吗？
%1</source>
        <translation>Удалить этот снимок?
%1</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Ошибка удаления</translation>
    </message>
    <message>
        <source>无法删除这张截图：
%1</source>
        <translation>Не удалось удалить снимок:
%1</translation>
    </message>
</context>
<context>
    <name>HistoryListItemWidget</name>
    <message>
        <source>📐  尺寸: 加载中...</source>
        <translation>📐  Размеры: загрузка...</translation>
    </message>
    <message>
        <source>💾  大小: %1</source>
        <translation>💾  Объём: %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Коп.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>🗑</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>В избранное</translation>
    </message>
    <message>
        <source>📐  大小: %1 x %2</source>
        <translation>📐  Размеры: %1 x %2</translation>
    </message>
</context>
<context>
    <name>HotkeySettingsWidget</name>
    <message>
        <source>⌨️ 快捷键详细设置</source>
        <translation>⌨️ Подробная настройка горячих клавиш</translation>
    </message>
    <message>
        <source>📷 截图/贴图：</source>
        <translation>📷 Снимок/закрепление:</translation>
    </message>
    <message>
        <source>🎥 录制（开始/停止）：</source>
        <translation>🎥 Запись (старт/стоп):</translation>
    </message>
    <message>
        <source>⏸️ 暂停/恢复录制：</source>
        <translation>⏸️ Пауза/продолжение записи:</translation>
    </message>
    <message>
        <source>🖼️ 剪贴板贴图：</source>
        <translation>🖼️ Закрепить буфер обмена:</translation>
    </message>
    <message>
        <source>📁 保存到文件夹：</source>
        <translation>📁 Сохранить в папку:</translation>
    </message>
    <message>
        <source>🎨 标注工具快捷键</source>
        <translation>🎨 Горячие клавиши аннотаций</translation>
    </message>
    <message>
        <source>📏 画线条：</source>
        <translation>📏 Линия:</translation>
    </message>
    <message>
        <source>➡️ 画箭头：</source>
        <translation>➡️ Стрелка:</translation>
    </message>
    <message>
        <source>⭕ 画圆形：</source>
        <translation>⭕ Круг:</translation>
    </message>
    <message>
        <source>▭ 画矩形：</source>
        <translation>▭ Прямоугольник:</translation>
    </message>
    <message>
        <source>❌ 退出标注：</source>
        <translation>❌ Выход из аннотаций:</translation>
    </message>
    <message>
        <source>🤖 AI功能快捷键</source>
        <translation>🤖 Горячие клавиши AI</translation>
    </message>
    <message>
        <source>📝 文字识别 (OCR)：</source>
        <translation>📝 Распознавание текста (OCR):</translation>
    </message>
    <message>
        <source>📊 提取表格：</source>
        <translation>📊 Извлечь таблицу:</translation>
    </message>
    <message>
        <source>📐 提取公式：</source>
        <translation>📐 Извлечь формулу:</translation>
    </message>
    <message>
        <source>🌐 翻译：</source>
        <translation>🌐 Перевести:</translation>
    </message>
    <message>
        <source>💡 智能解读：</source>
        <translation>💡 Умный анализ:</translation>
    </message>
    <message>
        <source>💬 AI 对话框：</source>
        <translation>💬 AI-чат:</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Win + 键盘</source>
        <translation>Win + клавиатура</translation>
    </message>
    <message>
        <source>Win + 鼠标左键</source>
        <translation>Win + левая кнопка мыши</translation>
    </message>
    <message>
        <source>Win + 鼠标中键</source>
        <translation>Win + средняя кнопка мыши</translation>
    </message>
    <message>
        <source>Win + 鼠标右键</source>
        <translation>Win + правая кнопка мыши</translation>
    </message>
    <message>
        <source>选择截图快捷键的触发方式</source>
        <translation>Выберите способ вызова горячей клавиши снимка</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>清除此快捷键（禁用快捷键）</source>
        <translation>Очистить горячую клавишу (отключить)</translation>
    </message>
    <message>
        <source>已禁用</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>不支持的快捷键</source>
        <translation>Неподдерживаемая горячая клавиша</translation>
    </message>
    <message>
        <source>该按键当前不支持作为全局快捷键，请改用字母、数字、F1-F12 或常用功能键组合。</source>
        <translation>Эту клавишу пока нельзя использовать как глобальную. Используйте буквы, цифры, F1-F12 или обычные сочетания функциональных клавиш.</translation>
    </message>
    <message>
        <source>清除此快捷键</source>
        <translation>Очистить горячую клавишу</translation>
    </message>
</context>
<context>
    <name>ImageDisplayWidget</name>
    <message>
        <source>✅ 已复制</source>
        <translation>✅ Скопировано</translation>
    </message>
    <message>
        <source>✅ 已复制译文</source>
        <translation>✅ Перевод скопирован</translation>
    </message>
</context>
<context>
    <name>ImageViewerWindow</name>
    <message>
        <source>图片查看器 - Skarbo</source>
        <translation>Просмотр изображений - Skarbo</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Повернуть изображение</translation>
    </message>
    <message>
        <source>透视矫正</source>
        <translation>Коррекция перспективы</translation>
    </message>
    <message>
        <source>调整图片尺寸和质量</source>
        <translation>Размер и качество изображения</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>序号标注 [下一个: 1] (再次点击重置)</source>
        <translation>Номер [следующий: 1] (щёлкните снова для сброса)</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Отменить (Ctrl+Z)</translation>
    </message>
    <message>
        <source>OCR识别</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>打印 (Ctrl+P)</source>
        <translation>Печать (Ctrl+P)</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Сохранить (Ctrl+S)</translation>
    </message>
    <message>
        <source>不限比例</source>
        <translation>Любые пропорции</translation>
    </message>
    <message>
        <source>1:1 (正方形/头像)</source>
        <translation>1:1 (квадрат/аватар)</translation>
    </message>
    <message>
        <source>── 证件照 ──</source>
        <translation>── Фото на документы ──</translation>
    </message>
    <message>
        <source>1寸照 (2.5×3.5cm)</source>
        <translation>Фото 1 дюйм (2,5×3,5 см)</translation>
    </message>
    <message>
        <source>2寸照 (3.5×5.3cm)</source>
        <translation>Фото 2 дюйма (3,5×5,3 см)</translation>
    </message>
    <message>
        <source>小1寸 (2.2×3.2cm)</source>
        <translation>Малое 1 дюйм (2,2×3,2 см)</translation>
    </message>
    <message>
        <source>身份证照 (2.6×3.2cm)</source>
        <translation>Фото на удостоверение (2,6×3,2 см)</translation>
    </message>
    <message>
        <source>护照照 (3.3×4.8cm)</source>
        <translation>Фото на паспорт (3,3×4,8 см)</translation>
    </message>
    <message>
        <source>不限尺寸</source>
        <translation>Любой размер</translation>
    </message>
    <message>
        <source>1寸照 (295×413)</source>
        <translation>Фото 1 дюйм (295×413)</translation>
    </message>
    <message>
        <source>2寸照 (413×626)</source>
        <translation>Фото 2 дюйма (413×626)</translation>
    </message>
    <message>
        <source>小1寸 (260×378)</source>
        <translation>Малое 1 дюйм (260×378)</translation>
    </message>
    <message>
        <source>身份证照 (358×441)</source>
        <translation>Фото на удостоверение (358×441)</translation>
    </message>
    <message>
        <source>护照照 (390×567)</source>
        <translation>Фото на паспорт (390×567)</translation>
    </message>
    <message>
        <source>逆时针旋转90°</source>
        <translation>Повернуть на 90° против часовой</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Повернуть на 90° по часовой</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>Применить обрезку</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>图片矫正</source>
        <translation>Коррекция изображения</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置</source>
        <translation>Щёлкните по четырём углам изображения

Порядок не важен
Положение определится автоматически</translation>
    </message>
    <message>
        <source>进度: 0/4</source>
        <translation>Прогресс: 0/4</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>应用矫正</source>
        <translation>Применить коррекцию</translation>
    </message>
    <message>
        <source>调整图片</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>尺寸调整</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>保持宽高比</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>质量压缩</source>
        <translation>Сжатие качества</translation>
    </message>
    <message>
        <source>质量越低，文件越小</source>
        <translation>Ниже качество — меньше файл</translation>
    </message>
    <message>
        <source>💾 压缩保存</source>
        <translation>💾 Сохранить сжатым</translation>
    </message>
    <message>
        <source>使用当前设置的尺寸和质量压缩图片并保存为JPEG格式</source>
        <translation>Сжать изображение с текущими размером и качеством и сохранить в JPEG</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>应用当前尺寸设置到图片（不保存到硬盘）</source>
        <translation>Применить текущий размер к изображению (без сохранения на диск)</translation>
    </message>
    <message>
        <source>新尺寸: %1 × %2
预估大小: %3
(JPEG %4%)</source>
        <translation>Новый размер: %1 × %2
Ожидаемый объём: %3
(JPEG %4%)</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Номер [следующий: %1] (щёлкните снова для сброса)</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>请先绘制裁剪区域</source>
        <translation>Сначала выделите область обрезки</translation>
    </message>
    <message>
        <source>✓ 100% 原始尺寸</source>
        <translation>✓ 100% исходный размер</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>Не удалось загрузить изображение:
%1</translation>
    </message>
    <message>
        <source>图片查看器 - %1 (%2/%3) - Skarbo</source>
        <translation>Просмотр изображений - %1 (%2/%3) - Skarbo</translation>
    </message>
    <message>
        <source>未保存的编辑</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>当前图片有未保存的编辑</source>
        <translation>В текущем изображении есть несохранённые изменения</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>不再提示，直接切换</source>
        <translation>Больше не спрашивать, просто переключать</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再切换？</source>
        <translation>Сохранить изменения перед переключением?</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>Сохранить и переключить</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再关闭？</source>
        <translation>Сохранить изменения перед закрытием?</translation>
    </message>
    <message>
        <source>保存并关闭</source>
        <translation>Сохранить и закрыть</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>Изображение JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Изображение BMP (*.bmp)</translation>
    </message>
    <message>
        <source>GIF图片 (*.gif)</source>
        <translation>Изображение GIF (*.gif)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Изображение WebP (*.webp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG矢量图 (*.svg)</source>
        <translation>Векторное изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>ICO图标 (*.ico)</source>
        <translation>Значок ICO (*.ico)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>保存图片 (支持格式转换)</source>
        <translation>Сохранить изображение (с преобразованием формата)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>图片已保存！

格式转换: %1 → %2
保存路径: %3</source>
        <translation>Изображение сохранено!

Преобразование формата: %1 → %2
Путь: %3</translation>
    </message>
    <message>
        <source>无法将位图转换为 SVG 矢量格式。

SVG 是矢量图格式，只能从矢量源创建。
您可以选择其他格式（PNG、JPEG、PDF、ICO 等）。</source>
        <translation>Растровое изображение нельзя преобразовать в векторный формат SVG.

SVG — векторный формат, его можно получить только из векторного источника.
Выберите другой формат (PNG, JPEG, PDF, ICO и т. д.).</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件。</source>
        <translation>Не удалось создать файл PDF.</translation>
    </message>
    <message>
        <source>图片尺寸过大</source>
        <translation>Изображение слишком большое</translation>
    </message>
    <message>
        <source>当前图片尺寸: %1 × %2

ICO 图标最大支持 256×256 像素。
是否自动缩放到 256×256？

选择 [否] 将取消保存。</source>
        <translation>Текущий размер изображения: %1 × %2

Значок ICO может быть не больше 256×256 пикселей.
Автоматически уменьшить до 256×256?

Ответ [Нет] отменит сохранение.</translation>
    </message>
    <message>
        <source>用户取消保存</source>
        <translation>Сохранение отменено пользователем</translation>
    </message>
    <message>
        <source>保存 ICO 文件失败。

可能的原因：
1. Qt ICO 插件未安装
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Не удалось сохранить файл ICO.

Возможные причины:
1. Не установлен модуль Qt ICO
2. Недостаточно места на диске
3. Нет прав на запись</translation>
    </message>
    <message>
        <source>保存图片失败。

可能的原因：
1. 该格式不支持
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Не удалось сохранить изображение.

Возможные причины:
1. Формат не поддерживается
2. Недостаточно места на диске
3. Нет прав на запись</translation>
    </message>
    <message>
        <source>压缩保存图片</source>
        <translation>Сохранить сжатое изображение</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg);;WebP图片 (*.webp);;所有文件 (*.*)</source>
        <translation>Изображение JPEG (*.jpg *.jpeg);;Изображение WebP (*.webp);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>无法保存图片。

可能的原因：
1. 磁盘空间不足
2. 没有写入权限
3. 文件路径无效</source>
        <translation>Не удалось сохранить изображение.

Возможные причины:
1. Недостаточно места на диске
2. Нет прав на запись
3. Неверный путь к файлу</translation>
    </message>
    <message>
        <source>压缩保存成功</source>
        <translation>Сжатое изображение сохранено</translation>
    </message>
    <message>
        <source>图片已压缩保存！

尺寸: %1 × %2 像素
质量: %3%
文件大小: %4

保存位置:
%5</source>
        <translation>Изображение сжато и сохранено!

Размер: %1 × %2 пикселей
Качество: %3%
Объём файла: %4

Путь:
%5</translation>
    </message>
    <message>
        <source>无法打印</source>
        <translation>Печать невозможна</translation>
    </message>
    <message>
        <source>没有可打印的图片</source>
        <translation>Нет изображения для печати</translation>
    </message>
    <message>
        <source>打印图片</source>
        <translation>Печать изображения</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>无法连接到打印机，请检查打印机状态</source>
        <translation>Не удалось подключиться к принтеру. Проверьте принтер</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>打印任务已发送到打印机</source>
        <translation>Задание отправлено на принтер</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>OCR 模型正在后台下载中，请稍候...
下载完成后即可使用文字识别功能。</source>
        <translation>Модель OCR загружается в фоне, подождите...
Распознавание текста станет доступно после загрузки.</translation>
    </message>
    <message>
        <source>识别中...</source>
        <translation>Распознавание...</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR выполняется</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>Предыдущее распознавание текста ещё не завершено. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR недоступно</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>Распознавание текста OCR временно недоступно</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Загрузить модель OCR</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>Для распознавания текста OCR нужно загрузить файлы модели (около 18 МБ)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>Загрузить нужно один раз, потом можно работать офлайн

Во время загрузки можно пользоваться другими функциями; по завершении вы получите уведомление.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Загрузить сейчас</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>OCR 识别</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Текст не распознан</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>OCR завершено</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Распознанный текст скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>Ошибка OCR</translation>
    </message>
    <message>
        <source>需要选择4个角点</source>
        <translation>Нужно выбрать 4 угла</translation>
    </message>
    <message>
        <source>所选的四个角点围成的区域太小，请调整角点位置</source>
        <translation>Область между четырьмя углами слишком мала. Переместите углы</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>图片矫正完成</source>
        <translation>Коррекция изображения завершена</translation>
    </message>
    <message>
        <source>进度: %1/4</source>
        <translation>Прогресс: %1/4</translation>
    </message>
    <message>
        <source>✓ 已选择4个点

可以拖动圆点调整位置

点击&quot;应用矫正&quot;完成</source>
        <translation>✓ Выбрано 4 точки

Перетаскивайте точки, чтобы уточнить положение

Нажмите «Применить коррекцию», чтобы завершить</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置

当前: %1/4</source>
        <translation>Щёлкните по четырём углам изображения

Порядок не важен
Положение определится автоматически

Сейчас: %1/4</translation>
    </message>
    <message>
        <source>大小: %1</source>
        <translation>Размер: %1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Толщина: %1px</translation>
    </message>
    <message>
        <source>缩放: %1% | 滚轮/Ctrl+滚轮:缩放 | 左键拖拽/Space:平移 | 双击:适应/原始 | ESC:退出</source>
        <translation>Масштаб: %1% | Колесо/Ctrl+колесо: масштаб | Левая кнопка/Space: сдвиг | Двойной щелчок: вписать/оригинал | ESC: выход</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>Skarbo 无法启动：没有一个只属于本用户的文件夹可以存放它的锁文件。以下文件夹都不能使用（不存在且无法创建、属于其他用户，或其他用户也能进入）：
%1

请在磁盘上腾出空间，或者修正这些文件夹的所有者和权限（只有本用户可以进入），然后重新启动 Skarbo。</source>
        <translation>Skarbo не может запуститься: нет папки, принадлежащей только этому пользователю, для файла блокировки. Ни одну из этих папок нельзя использовать (не существует и не может быть создана, принадлежит другому пользователю или доступна другим пользователям):
%1

Освободите место на диске или исправьте владельца и права этих папок (входить может только этот пользователь), затем снова запустите Skarbo.</translation>
    </message>
</context>
<context>
    <name>JsonConfigManager</name>
    <message>
        <source>Skarbo：加密已保存的 AI 服务密钥所用的密钥（%1）</source>
        <translation>Skarbo: ключ, которым зашифрованы сохранённые ключи ИИ-сервисов (%1)</translation>
    </message>
</context>
<context>
    <name>KeyringWait</name>
    <message>
        <source>AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。</source>
        <translation>Ключи ИИ-сервисов пока нельзя открыть: системная связка ключей заблокирована. Разблокируйте её и повторите попытку.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。</source>
        <translation>Некоторые ключи ИИ-сервисов не удаётся расшифровать. Введите их заново в настройках ИИ-сервисов.</translation>
    </message>
    <message>
        <source>AI 服务密钥不可用</source>
        <translation>Ключи ИИ-сервисов недоступны</translation>
    </message>
    <message>
        <source>等待系统密钥环…</source>
        <translation>Ожидание системной связки ключей…</translation>
    </message>
    <message>
        <source>再次请求密钥环</source>
        <translation>Запросить связку ключей снова</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>系统密钥环没有打开（密码提示已被关闭）。已保存的 AI 服务密钥要在系统密钥环解锁后才能打开。点击「再次请求密钥环」重新显示密码提示。</source>
        <translation>Системная связка ключей не открыта (окно запроса пароля закрыто). Сохранённые ключи ИИ-сервисов откроются только после её разблокировки. Нажмите «Запросить связку ключей снова», чтобы снова показать запрос пароля.</translation>
    </message>
    <message>
        <source>已保存的 AI 服务密钥将在系统密钥环解锁后打开。系统密钥环的密码提示可能正显示在屏幕上。</source>
        <translation>Сохранённые ключи ИИ-сервисов откроются, как только системная связка ключей будет разблокирована. Возможно, запрос её пароля уже показан на экране.</translation>
    </message>
</context>
<context>
    <name>LLMServiceWidget</name>
    <message>
        <source>勾选以启用此服务</source>
        <translation>Отметьте, чтобы включить сервис</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>服务名称，如：DeepSeek、通义千问</source>
        <translation>Название сервиса, например DeepSeek, Qwen</translation>
    </message>
    <message>
        <source>请输入 API Key</source>
        <translation>Введите API Key</translation>
    </message>
    <message>
        <source>图片处理能力</source>
        <translation>Работа с изображениями</translation>
    </message>
    <message>
        <source>🖼️ 多模态模型（支持图片识别）</source>
        <translation>🖼️ Мультимодальная модель (понимает изображения)</translation>
    </message>
    <message>
        <source>模型可以直接识别和分析图片内容，如 GPT-4o、千问3、Claude-3 等</source>
        <translation>Модель сама распознаёт и анализирует изображения, например GPT-4o, Qwen3, Claude-3</translation>
    </message>
    <message>
        <source>📝 纯文本模型（不支持图片）</source>
        <translation>📝 Только текстовая модель (без изображений)</translation>
    </message>
    <message>
        <source>系统会先使用OCR提取文字，再发送给模型，如 DeepSeek-Chat 等</source>
        <translation>Текст сначала извлекается через OCR, затем отправляется модели, например DeepSeek-Chat</translation>
    </message>
    <message>
        <source>新服务</source>
        <translation>Новый сервис</translation>
    </message>
    <message>
        <source>将直接发送图片给模型进行识别和分析</source>
        <translation>Изображения отправляются модели напрямую для распознавания и анализа</translation>
    </message>
    <message>
        <source>将先使用 OCR 提取文字，再发送给模型处理</source>
        <translation>Текст сначала извлекается через OCR, затем отправляется модели</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>如: %1</source>
        <translation>например: %1</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Название:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Skarbo - 截图录屏</source>
        <translation>Skarbo - Снимки и запись экрана</translation>
    </message>
    <message>
        <source>区域截图 (F1)</source>
        <translation>Снимок области (F1)</translation>
    </message>
    <message>
        <source>打开图片/视频</source>
        <translation>Открыть изображение/видео</translation>
    </message>
    <message>
        <source>录制屏幕</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>退出确认</source>
        <translation>Подтверждение выхода</translation>
    </message>
    <message>
        <source>当前正在录制，是否要停止录制并退出程序？
未保存的录制将丢失！</source>
        <translation>Идёт запись. Остановить запись и выйти?
Несохранённые записи будут потеряны!</translation>
    </message>
    <message>
        <source>关闭应用</source>
        <translation>Закрыть приложение</translation>
    </message>
    <message>
        <source>关于 Skarbo</source>
        <translation>О программе Skarbo</translation>
    </message>
    <message>
        <source>从像素到无限可能</source>
        <translation>От пикселей к безграничным возможностям</translation>
    </message>
    <message>
        <source>一个免费免登录的截图、录屏、OCR工具</source>
        <translation>Бесплатный инструмент для снимков, записи экрана и OCR без входа в аккаунт</translation>
    </message>
    <message>
        <source>官方网站</source>
        <translation>Официальный сайт</translation>
    </message>
    <message>
        <source>剪贴板贴图 (%1)</source>
        <translation>Закрепить изображение из буфера (%1)</translation>
    </message>
    <message>
        <source>剪贴板保存到文件夹 (%1)</source>
        <translation>Сохранить буфер обмена в папку (%1)</translation>
    </message>
    <message>
        <source>⏹ 停止录制 (%1)</source>
        <translation>⏹ Остановить запись (%1)</translation>
    </message>
    <message>
        <source>
💡 可在 设置 → 快捷键设置 中更改</source>
        <translation>
💡 Их можно изменить в Настройки → Горячие клавиши</translation>
    </message>
    <message>
        <source>快捷键冲突</source>
        <translation>Конфликт горячих клавиш</translation>
    </message>
    <message>
        <source>历史截图</source>
        <translation>История снимков</translation>
    </message>
    <message>
        <source>🖼️ 快速浏览</source>
        <translation>🖼️ Быстрый просмотр</translation>
    </message>
    <message>
        <source>📂 打开历史文件夹</source>
        <translation>📂 Открыть папку истории</translation>
    </message>
    <message>
        <source>📁 更改保存路径...</source>
        <translation>📁 Изменить папку сохранения...</translation>
    </message>
    <message>
        <source>🗑️ 清空历史记录</source>
        <translation>🗑️ Очистить историю</translation>
    </message>
    <message>
        <source>⏹️ 停止录制</source>
        <translation>⏹️ Остановить запись</translation>
    </message>
    <message>
        <source>⏸️ 暂停录制</source>
        <translation>⏸️ Приостановить запись</translation>
    </message>
    <message>
        <source>设置中心...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Показать главное окно</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>🌙 深色主题</source>
        <translation>🌙 Тёмная тема</translation>
    </message>
    <message>
        <source>🌐 语言 / Language</source>
        <translation>🌐 Язык / Language</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>使用手册</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>反馈与建议</source>
        <translation>Отзывы и предложения</translation>
    </message>
    <message>
        <source>打开日志文件</source>
        <translation>Открыть файлы журнала</translation>
    </message>
    <message>
        <source>🌐 官方网站</source>
        <translation>🌐 Официальный сайт</translation>
    </message>
    <message>
        <source>关于 Skarbo v%1</source>
        <translation>О программе Skarbo v%1</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>☀️ 亮色主题</source>
        <translation>☀️ Светлая тема</translation>
    </message>
    <message>
        <source>语言已切换</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>界面语言已切换。部分界面需要重启应用后生效。</source>
        <translation>Язык интерфейса изменён. Некоторые окна изменятся только после перезапуска.</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</source>
        <translation>Все поддерживаемые файлы (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>图片/动图 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</source>
        <translation>Изображения/анимации (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.avi *.mov *.mkv);;</source>
        <translation>Видео (*.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>选择图片或视频</source>
        <translation>Выберите изображение или видео</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>文件不存在：
%1</source>
        <translation>Файл не существует:
%1</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>Не удалось загрузить изображение:
%1</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>Воспроизвести обрезанное видео?</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>无法保存剪贴板图片到：
%1</source>
        <translation>Не удалось сохранить изображение из буфера обмена в:
%1</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Сохранить снимок</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;JPEG图片 (*.jpg);;WebP图片 (*.webp);;BMP图片 (*.bmp);;PDF文件 (*.pdf);;所有文件 (*.*)</source>
        <translation>Изображение PNG (*.png);;Изображение JPEG (*.jpg);;Изображение WebP (*.webp);;Изображение BMP (*.bmp);;Файл PDF (*.pdf);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>无法保存截图到指定位置</source>
        <translation>Не удалось сохранить снимок в указанное место</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>全屏录制已开始</source>
        <translation>Запись всего экрана начата</translation>
    </message>
    <message>
        <source>▶️ 恢复录制</source>
        <translation>▶️ Продолжить запись</translation>
    </message>
    <message>
        <source>Skarbo - 🔴 录制中（按%1停止）</source>
        <translation>Skarbo - 🔴 Идёт запись (%1 — остановить)</translation>
    </message>
    <message>
        <source>🚨 紧急重置完成
所有操作已中止，状态已恢复</source>
        <translation>🚨 Аварийный сброс выполнен
Все операции прерваны, состояние восстановлено</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>滚动截图正在进行中</source>
        <translation>Идёт прокручиваемый снимок</translation>
    </message>
    <message>
        <source>保存滚动截图</source>
        <translation>Сохранить прокручиваемый снимок</translation>
    </message>
    <message>
        <source>选择历史截图保存位置</source>
        <translation>Выберите папку для истории снимков</translation>
    </message>
    <message>
        <source>迁移历史截图</source>
        <translation>Перенос истории снимков</translation>
    </message>
    <message>
        <source>检测到历史截图文件夹有 %1 张截图</source>
        <translation>В папке истории снимков: %1</translation>
    </message>
    <message>
        <source>是否迁移到新位置？</source>
        <translation>Перенести их в новое место?</translation>
    </message>
    <message>
        <source>迁移</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>不迁移</source>
        <translation>Не переносить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>正在迁移历史截图...</source>
        <translation>Перенос истории снимков...</translation>
    </message>
    <message>
        <source>迁移中</source>
        <translation>Перенос</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>部分文件迁移失败，请检查新位置的权限。</source>
        <translation>Некоторые файлы не удалось перенести. Проверьте права доступа к новому месту.</translation>
    </message>
    <message>
        <source>历史记录为空，无需清空。</source>
        <translation>История пуста, очищать нечего.</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Подтверждение очистки</translation>
    </message>
    <message>
        <source>将删除 %1 张历史截图</source>
        <translation>Будет удалено снимков из истории: %1</translation>
    </message>
    <message>
        <source>此操作不可恢复，确定要继续吗？</source>
        <translation>Это действие нельзя отменить. Продолжить?</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>删除了 %1 张截图，%2 张删除失败。</source>
        <translation>Удалено снимков: %1; не удалось удалить: %2.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>已清空 %1 张历史截图。</source>
        <translation>Удалено снимков из истории: %1.</translation>
    </message>
    <message>
        <source>历史截图数据库已损坏，已另存为 %1，并已根据截图文件重建历史记录。</source>
        <translation>База данных истории снимков была повреждена. Она сохранена как %1, а история восстановлена по файлам снимков.</translation>
    </message>
    <message>
        <source>历史截图数据库无法写入：新的截图仍会保存为图片，但不会出现在历史记录中。</source>
        <translation>Не удаётся записать базу данных истории снимков: новые снимки по-прежнему сохраняются как изображения, но не появляются в истории.</translation>
    </message>
    <message>
        <source>历史截图数据库无法打开：缺少 Qt 的 SQLite 驱动（%1），请安装软件包 %2。新的截图仍会保存为图片，但历史记录、搜索和文字索引不可用。</source>
        <translation>Не удаётся открыть базу данных истории снимков: отсутствует драйвер SQLite для Qt (%1). Установите пакет %2. Новые снимки по-прежнему сохраняются как изображения, но история, поиск по ней и текстовый индекс недоступны.</translation>
    </message>
    <message>
        <source>已恢复中断的录制</source>
        <translation>Прерванная запись восстановлена</translation>
    </message>
    <message>
        <source>设置无法保存（磁盘空间不足或没有写入权限）：原来的设置文件保持不变，本次更改只在程序退出前有效。</source>
        <translation>Не удаётся сохранить настройки (диск заполнен или нет прав на запись): прежний файл настроек остаётся без изменений, а это изменение действует только до выхода из программы.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密（加密所用的密钥既不在系统密钥环中，也不在密钥文件 secret.key 中，或已损坏、无法读取），这些服务暂时不可用。加密的密钥仍保留在 ai_credentials.json 中；请在能访问系统密钥环的桌面会话中启动，或恢复密钥文件，或在 AI 服务设置中重新填写密钥。</source>
        <translation>Некоторые ключи сервисов AI не удаётся расшифровать (ключа, которым они зашифрованы, нет ни в связке ключей рабочего стола, ни в файле ключа secret.key, либо он повреждён или не читается); эти сервисы пока недоступны. Зашифрованные ключи остаются в ai_credentials.json: запустите программу в сеансе рабочего стола с доступом к связке ключей, восстановите файл ключа или введите ключи заново в настройках сервисов AI.</translation>
    </message>
    <message>
        <source>设置文件</source>
        <translation>Файлы настроек</translation>
    </message>
    <message>
        <source>录制已停止，正在生成视频文件。
现在退出，这段录制会在下次启动程序时恢复，保存到：
%1

是否仍要退出程序？</source>
        <translation>Запись остановлена, её видеофайл создаётся.
Если выйти сейчас, эта запись будет восстановлена при следующем запуске программы и сохранена в:
%1

Всё равно выйти?</translation>
    </message>
    <message>
        <source>上次的录制在程序退出时没有完成，已录制的内容已恢复并保存到：
%1</source>
        <translation>Последняя запись не была завершена при выходе из программы. Записанное восстановлено и сохранено в:
%1</translation>
    </message>
    <message>
        <source>系统密钥环还没有交出加密 AI 服务密钥所用的密钥（密钥环已锁定、拒绝访问或没有响应）。由密钥环加密的 AI 服务密钥在密钥环解锁之前无法使用，解锁后即可使用，无需重新启动；它们仍保留在 ai_credentials.json 中。在此之前新填写的密钥由密钥文件 secret.key 加密。</source>
        <translation>Системная связка ключей ещё не выдала ключ, которым зашифрованы ключи ИИ-сервисов (она заблокирована, отказала в доступе или не отвечает). Зашифрованные ею ключи нельзя использовать до её разблокировки; после разблокировки они доступны сразу, без перезапуска, и остаются в ai_credentials.json. Ключи, введённые до тех пор, шифруются файлом ключа secret.key.</translation>
    </message>
    <message>
        <source>区域截图</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>上次中断的录制无法保存到保存文件夹、视频文件夹或主文件夹（无法写入或空间已满），暂时留在：
%1

请腾出空间后重新启动程序，或尽快把它复制到其他位置。</source>
        <translation>Прерванную в прошлый раз запись не удаётся сохранить ни в папку сохранения, ни в папку «Видео», ни в домашнюю папку (запись невозможна или нет места). Пока она остаётся здесь:
%1

Освободите место и снова запустите программу или как можно скорее скопируйте её в другое место.</translation>
    </message>
    <message>
        <source>中断的录制无法恢复</source>
        <translation>Прерванную запись не удалось восстановить</translation>
    </message>
    <message>
        <source>显示器发生了变化，本次选区已取消。</source>
        <translation>Конфигурация мониторов изменилась, поэтому это выделение отменено.</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上，录制已取消。</source>
        <translation>Область для записи больше не отображается ни на одном мониторе. Запись отменена.</translation>
    </message>
    <message>
        <source>显示器已变化</source>
        <translation>Мониторы изменились</translation>
    </message>
    <message>
        <source>录制中有部分片段已损坏，无法恢复。这些片段按原样保留在：
%1</source>
        <translation>Некоторые сегменты записи повреждены и не могут быть восстановлены. Они сохранены без изменений в:
%1</translation>
    </message>
    <message>
        <source>上次中断的录制这次没能及时读取（系统繁忙），下次启动程序时会再次恢复。它暂时留在：
%1</source>
        <translation>На этот раз прерванную запись не удалось прочитать вовремя (система занята); она будет восстановлена при следующем запуске программы. Пока она находится в:
%1</translation>
    </message>
    <message>
        <source>中断的录制只恢复了一部分</source>
        <translation>Прерванная запись восстановлена лишь частично</translation>
    </message>
    <message>
        <source>中断的录制将在下次启动时恢复</source>
        <translation>Прерванная запись будет восстановлена при следующем запуске</translation>
    </message>
    <message>
        <source>您选择的路径与当前路径相同。</source>
        <translation>Выбранная папка совпадает с текущей.</translation>
    </message>
    <message>
        <source>选择的文件夹不可写，请选择其他位置。</source>
        <translation>В выбранную папку нельзя записывать. Выберите другое место.</translation>
    </message>
    <message>
        <source>截图 (%1)</source>
        <translation>Снимок (%1)</translation>
    </message>
    <message>
        <source>录制 (%1)</source>
        <translation>Запись (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Извлечь таблицу (%1)</translation>
    </message>
    <message>
        <source>提取公式 (%1)</source>
        <translation>Извлечь формулу (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Перевести (%1)</translation>
    </message>
    <message>
        <source>解读 (%1)</source>
        <translation>Умный анализ (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>AI-чат (%1)</translation>
    </message>
    <message>
        <source>再按 %1 停止录制
右键托盘图标也可停止</source>
        <translation>Нажмите %1 ещё раз, чтобы остановить запись,
или щёлкните правой кнопкой по значку в трее</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>区域录制已开始</source>
        <translation>Запись области начата</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>截图已保存到:
%1</source>
        <translation>Снимок сохранён в:
%1</translation>
    </message>
    <message>
        <source>💬 QQ群：%1</source>
        <translation>💬 Группа QQ: %1</translation>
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
        <translation>Добро пожаловать в группу пользователей Skarbo!

Группа QQ: %1
✅ Номер группы скопирован в буфер обмена

━━━━━━━━━━━━━━━━━━━━━━

• Сообщить о проблеме или предложить идею
• Получить помощь
• Узнать о новых функциях
</translation>
    </message>
    <message>
        <source>紧急重置 (%1)</source>
        <translation>Аварийный сброс (%1)</translation>
    </message>
    <message>
        <source>
⏳ 被其他程序占用的快捷键会在它放开后自动恢复</source>
        <translation>
⏳ Клавиши, занятые другой программой, вернутся сами, как только она их освободит</translation>
    </message>
    <message>
        <source>请先完成当前的滚动截图，再开始新的滚动截图。</source>
        <translation>Завершите текущий прокручиваемый снимок, прежде чем начинать новый.</translation>
    </message>
    <message>
        <source>此版本未配置更新检查地址，无法检查更新。</source>
        <translation>В этой сборке не настроен адрес проверки обновлений, поэтому проверить обновления нельзя.</translation>
    </message>
</context>
<context>
    <name>MaskSettingsDialog</name>
    <message>
        <source>遮罩设置</source>
        <translation>Настройки затемнения</translation>
    </message>
    <message>
        <source>启用截图遮罩</source>
        <translation>Включить затемнение при снимке</translation>
    </message>
    <message>
        <source>遮罩不透明度</source>
        <translation>Непрозрачность затемнения</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>缺少必要的运行库（Visual C++ Redistributable）

请安装后重启程序：
</source>
        <translation>Отсутствует необходимая библиотека среды выполнения (Visual C++ Redistributable)

Установите её и перезапустите программу:
</translation>
    </message>
    <message>
        <source>OCR 初始化失败：%1

请检查模型文件是否完整</source>
        <translation>Ошибка инициализации OCR: %1

Проверьте целостность файлов модели</translation>
    </message>
    <message>
        <source>OCR 初始化失败（未知错误）

可能是缺少 Visual C++ Redistributable
请访问：</source>
        <translation>Ошибка инициализации OCR (неизвестная ошибка)

Возможно, отсутствует Visual C++ Redistributable
Посетите:</translation>
    </message>
    <message>
        <source>OCR 初始化失败，原因未知</source>
        <translation>Ошибка инициализации OCR, причина неизвестна</translation>
    </message>
    <message>
        <source>OCR 正在处理中，请稍候重试</source>
        <translation>OCR занято, повторите попытку чуть позже</translation>
    </message>
</context>
<context>
    <name>OcrResultWindow</name>
    <message>
        <source>🔧 自定义</source>
        <translation>🔧 Свой</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 Локальный сервис OCR</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Показать область изображения</translation>
    </message>
    <message>
        <source>复制文本到剪贴板 (Ctrl+C)</source>
        <translation>Копировать текст в буфер обмена (Ctrl+C)</translation>
    </message>
    <message>
        <source>切换到HTML（保留格式）</source>
        <translation>Переключить на HTML (с форматированием)</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶 (Ctrl+T)</source>
        <translation>Поверх всех окон: вкл./выкл. (Ctrl+T)</translation>
    </message>
    <message>
        <source>保存图片到本地</source>
        <translation>Сохранить изображение на диск</translation>
    </message>
    <message>
        <source>切换到纯文本（可编辑）</source>
        <translation>Переключить на простой текст (редактируемый)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Нечего копировать</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ Скопировано</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>Изображение JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Изображение WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Изображение BMP (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>无法保存图片，请检查文件路径是否有效</source>
        <translation>Не удалось сохранить изображение. Проверьте путь к файлу</translation>
    </message>
    <message>
        <source>窗口已置顶，点击取消置顶 (Ctrl+T)</source>
        <translation>Окно поверх всех окон; щёлкните, чтобы отключить (Ctrl+T)</translation>
    </message>
    <message>
        <source>窗口未置顶，点击置顶 (Ctrl+T)</source>
        <translation>Окно не поверх всех окон; щёлкните, чтобы включить (Ctrl+T)</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Сбросить раскладку</translation>
    </message>
    <message>
        <source>📌 取消置顶</source>
        <translation>📌 Не поверх окон</translation>
    </message>
    <message>
        <source>📌 置顶窗口</source>
        <translation>📌 Поверх всех окон</translation>
    </message>
    <message>
        <source>📋 复制选中</source>
        <translation>📋 Копировать выделенное</translation>
    </message>
    <message>
        <source>📄 复制全部</source>
        <translation>📄 Копировать всё</translation>
    </message>
    <message>
        <source>📝 切换到纯文本（可编辑）</source>
        <translation>📝 Простой текст (редактируемый)</translation>
    </message>
    <message>
        <source>🌐 切换到HTML（保留格式）</source>
        <translation>🌐 HTML (с форматированием)</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Скрыть изображение</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Показать изображение</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Скрыть панель текста</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Показать панель текста</translation>
    </message>
    <message>
        <source>Aa 显示OCR叠加</source>
        <translation>Aa Показать наложение OCR</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Результат распознавания</translation>
    </message>
    <message>
        <source>复制文本到剪贴板</source>
        <translation>Копировать текст в буфер обмена</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶</source>
        <translation>Поверх всех окон: вкл./выкл.</translation>
    </message>
</context>
<context>
    <name>PipPreviewWindow</name>
    <message>
        <source>摄像头启动中...</source>
        <translation>Запуск камеры...</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>无法创建（%1）</source>
        <translation>не удаётся создать (%1)</translation>
    </message>
    <message>
        <source>这个名称已被一个链接占用</source>
        <translation>это имя занято ссылкой</translation>
    </message>
    <message>
        <source>这个名称已被一个文件占用</source>
        <translation>это имя занято файлом</translation>
    </message>
    <message>
        <source>这个文件夹属于另一个用户</source>
        <translation>папка принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>无法把这个文件夹设为仅自己可用</source>
        <translation>не удаётся сделать папку доступной только вам</translation>
    </message>
    <message>
        <source>没有可用的临时文件夹，无法录制或处理视频。以下文件夹都不能使用：
%1

请在磁盘上腾出空间，或者删除、改名占用这些名称的文件或链接（或修正文件夹的所有者），然后重试。</source>
        <translation>Нет доступной временной папки, поэтому записывать и обрабатывать видео невозможно. Ни одну из этих папок нельзя использовать:
%1

Освободите место на диске или удалите либо переименуйте файл или ссылку, занимающие эти имена (или исправьте владельца папки), и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>文件路径中含有换行符：%1</source>
        <translation>Путь к файлу содержит перенос строки: %1</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>AVI 视频</source>
        <translation>Видео AVI</translation>
    </message>
    <message>
        <source>保存 AVI 视频</source>
        <translation>Сохранить видео AVI</translation>
    </message>
    <message>
        <source>MOV 视频</source>
        <translation>Видео MOV</translation>
    </message>
    <message>
        <source>保存 MOV 视频</source>
        <translation>Сохранить видео MOV</translation>
    </message>
    <message>
        <source>WebM 视频</source>
        <translation>Видео WebM</translation>
    </message>
    <message>
        <source>保存 WebM 视频</source>
        <translation>Сохранить видео WebM</translation>
    </message>
    <message>
        <source>GIF 动图</source>
        <translation>Анимация GIF</translation>
    </message>
    <message>
        <source>保存 GIF 动图</source>
        <translation>Сохранить анимацию GIF</translation>
    </message>
    <message>
        <source>MP3 音频</source>
        <translation>Аудио MP3</translation>
    </message>
    <message>
        <source>保存 MP3 音频</source>
        <translation>Сохранить аудио MP3</translation>
    </message>
    <message>
        <source>WAV 音频</source>
        <translation>Аудио WAV</translation>
    </message>
    <message>
        <source>保存 WAV 音频</source>
        <translation>Сохранить аудио WAV</translation>
    </message>
    <message>
        <source>FLAC 音频</source>
        <translation>Аудио FLAC</translation>
    </message>
    <message>
        <source>保存 FLAC 音频</source>
        <translation>Сохранить аудио FLAC</translation>
    </message>
    <message>
        <source>AAC 音频</source>
        <translation>Аудио AAC</translation>
    </message>
    <message>
        <source>保存 AAC 音频</source>
        <translation>Сохранить аудио AAC</translation>
    </message>
    <message>
        <source>OGG 音频</source>
        <translation>Аудио OGG</translation>
    </message>
    <message>
        <source>保存 OGG 音频</source>
        <translation>Сохранить аудио OGG</translation>
    </message>
    <message>
        <source>MP4 视频</source>
        <translation>Видео MP4</translation>
    </message>
    <message>
        <source>保存 MP4 视频</source>
        <translation>Сохранить видео MP4</translation>
    </message>
    <message>
        <source>&lt;h3&gt;检测到缺少运行时组件&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Не хватает компонентов среды выполнения&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;程序需要以下系统运行库组件：&lt;/p&gt;</source>
        <translation>&lt;p&gt;Программе нужны следующие системные компоненты среды выполнения:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;这可能导致程序无法正常运行或崩溃。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Без них программа может работать неправильно или аварийно завершаться.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;建议立即下载并安装缺少的运行库。&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Рекомендуем сразу загрузить и установить недостающие библиотеки.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;安装过程只需 1-2 分钟，安装后程序将正常运行。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Установка занимает 1-2 минуты, после неё программа будет работать нормально.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skarbo - 缺少运行时组件</source>
        <translation>Skarbo - Не хватает компонентов среды выполнения</translation>
    </message>
    <message>
        <source>立即下载安装</source>
        <translation>Загрузить и установить</translation>
    </message>
    <message>
        <source>稍后提醒</source>
        <translation>Напомнить позже</translation>
    </message>
</context>
<context>
    <name>RecorderControlWindow</name>
    <message>
        <source>无</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>录屏控制</source>
        <translation>Управление записью</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Приостановить запись (%1)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>画笔工具</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>直线工具</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>箭头工具</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>样式（颜色和粗细）</source>
        <translation>Стиль (цвет и толщина)</translation>
    </message>
    <message>
        <source>正在处理录制文件，请稍候...</source>
        <translation>Обработка записи, подождите...</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Подтверждение закрытия</translation>
    </message>
    <message>
        <source>录制正在进行中，关闭窗口将停止录制。
确定要关闭吗？</source>
        <translation>Идёт запись; закрытие окна остановит её.
Всё равно закрыть?</translation>
    </message>
    <message>
        <source>性能：优秀 ✓
录制流畅，无需调整</source>
        <translation>Производительность: отличная ✓
Запись идёт плавно, ничего менять не нужно</translation>
    </message>
    <message>
        <source>性能：良好
轻微性能损失，可继续录制</source>
        <translation>Производительность: хорошая
Небольшие потери, запись можно продолжать</translation>
    </message>
    <message>
        <source>性能：一般
建议：
• 降低视频质量
• 关闭特效显示
自适应帧率正在自动调整</source>
        <translation>Производительность: средняя
Рекомендации:
• Снизьте качество видео
• Отключите показ эффектов
Адаптивная частота кадров подстраивается автоматически</translation>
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
        <translation>Производительность: низкая ⚠
Сильные пропуски кадров! Рекомендуем сразу:

1. Уменьшить область записи (эффективнее всего)
2. Снизить качество видео
3. Отключить показ щелчков мыши и клавиш
4. Снизить частоту кадров (30→15fps)
5. Закрыть другие фоновые программы

Адаптивная частота кадров уже подстроилась, но ручная настройка эффективнее</translation>
    </message>
    <message>
        <source>恢复录制 (%1)</source>
        <translation>Продолжить запись (%1)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>正在处理录制文件...</source>
        <translation>Обработка записи...</translation>
    </message>
    <message>
        <source>正在处理录制文件... %1%</source>
        <translation>Обработка записи... %1%</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Ошибка обработки</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>RecordingFiles</name>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Анимация GIF (*.gif)</translation>
    </message>
    <message>
        <source>MKV 视频 (*.mkv)</source>
        <translation>Видео MKV (*.mkv)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Видео MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>保存GIF</source>
        <translation>Сохранить GIF</translation>
    </message>
    <message>
        <source>保存视频</source>
        <translation>Сохранить видео</translation>
    </message>
</context>
<context>
    <name>RecordingFinishedDialog</name>
    <message>
        <source>录制完成</source>
        <translation>Запись завершена</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>%1 %2录制完成！</source>
        <translation>%1 %2: запись завершена!</translation>
    </message>
    <message>
        <source>%1已保存到：</source>
        <translation>%1 сохранено в:</translation>
    </message>
    <message>
        <source>🖼️ 打开</source>
        <translation>🖼️ Открыть</translation>
    </message>
    <message>
        <source>▶️ 打开</source>
        <translation>▶️ Открыть</translation>
    </message>
    <message>
        <source>✂️ 编辑</source>
        <translation>✂️ Изменить</translation>
    </message>
    <message>
        <source>📂 打开文件夹</source>
        <translation>📂 Открыть папку</translation>
    </message>
    <message>
        <source>GIF文件不支持编辑</source>
        <translation>Файлы GIF нельзя редактировать</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>Воспроизвести обрезанное видео?</translation>
    </message>
</context>
<context>
    <name>RecordingHotkeyHintWindow</name>
    <message>
        <source>停止</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>穿透</source>
        <translation>Сквозные щелчки</translation>
    </message>
    <message>
        <source>退出标注</source>
        <translation>Выход из аннотаций</translation>
    </message>
</context>
<context>
    <name>RecordingSave</name>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>Это место доступно только для чтения (диск или точка монтирования только для чтения); записать туда файлы нельзя.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>Нет прав на запись файлов в эту папку.</translation>
    </message>
    <message>
        <source>磁盘空间已满，请换一个位置或腾出空间后再试。</source>
        <translation>Диск заполнен. Выберите другое место или освободите место и повторите попытку.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>Эта папка не существует.</translation>
    </message>
    <message>
        <source>请检查路径是否有效，是否有写入权限。</source>
        <translation>Проверьте, что путь существует и доступен для записи.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>无法保存文件到：
%1

%2</source>
        <translation>Не удалось сохранить файл в:
%1

%2</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存。</source>
        <translation>Запись не потеряна. Выберите другое место для сохранения.</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存；取消则保存到：
%1</source>
        <translation>Запись не потеряна. Выберите другое место для сохранения; при отмене она будет сохранена в:
%1</translation>
    </message>
    <message>
        <source>选择其他位置...</source>
        <translation>Выбрать другое место...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>录制已保留</source>
        <translation>Запись сохранена</translation>
    </message>
    <message>
        <source>录制没有保存到所选的位置，已保存到：
%1</source>
        <translation>Запись не была сохранена в выбранное место. Она сохранена в:
%1</translation>
    </message>
    <message>
        <source>录制无法保存到视频文件夹或主文件夹，暂时留在：
%1

临时文件夹会在关机后清空，请尽快把它复制到其他位置。</source>
        <translation>Не удалось сохранить запись ни в папку «Видео», ни в домашнюю папку. Пока она находится здесь:
%1

Временная папка очищается при выключении; скопируйте файл в другое место как можно скорее.</translation>
    </message>
    <message>
        <source>录制提前结束</source>
        <translation>Запись завершилась раньше</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsWidget</name>
    <message>
        <source>🔍 正在检测...</source>
        <translation>🔍 Поиск...</translation>
    </message>
    <message>
        <source>不使用摄像头</source>
        <translation>Без камеры</translation>
    </message>
    <message>
        <source>✅ 检测到 %1 个摄像头</source>
        <translation>✅ Найдено камер: %1</translation>
    </message>
    <message>
        <source>❌ 未检测到摄像头</source>
        <translation>❌ Камера не найдена</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Ошибка предпросмотра</translation>
    </message>
    <message>
        <source>请先选择一个摄像头设备</source>
        <translation>Сначала выберите камеру</translation>
    </message>
    <message>
        <source>🔍 正在预览...</source>
        <translation>🔍 Предпросмотр...</translation>
    </message>
    <message>
        <source>❌ 摄像头启动失败</source>
        <translation>❌ Не удалось запустить камеру</translation>
    </message>
    <message>
        <source>无法获取摄像头图像帧！

请检查摄像头是否正常工作。</source>
        <translation>Не удалось получить кадры с камеры!

Проверьте, что камера работает.</translation>
    </message>
    <message>
        <source>❌ 预览失败</source>
        <translation>❌ Ошибка предпросмотра</translation>
    </message>
    <message>
        <source>✅ 预览成功</source>
        <translation>✅ Предпросмотр работает</translation>
    </message>
    <message>
        <source>📹 摄像头预览</source>
        <translation>📹 Предпросмотр камеры</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>🔍 正在检测编码器...</source>
        <translation>🔍 Поиск кодировщиков...</translation>
    </message>
    <message>
        <source>🔍 正在测试 %1 ...</source>
        <translation>🔍 Проверка %1 ...</translation>
    </message>
    <message>
        <source>
可用：%1</source>
        <translation>
Доступно: %1</translation>
    </message>
    <message>
        <source>❌ 未检测到任何可用编码器</source>
        <translation>❌ Подходящих кодировщиков не найдено</translation>
    </message>
    <message>
        <source>✅ 推荐：%1</source>
        <translation>✅ Рекомендуется: %1</translation>
    </message>
    <message>
        <source>ℹ️ 硬件编码不可用，将使用 CPU编码</source>
        <translation>ℹ️ Аппаратное кодирование недоступно; будет использован CPU</translation>
    </message>
    <message>
        <source>✅ 当前：%1</source>
        <translation>✅ Сейчас: %1</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Сейчас: %1</translation>
    </message>
    <message>
        <source>🎬 视频质量</source>
        <translation>🎬 Качество видео</translation>
    </message>
    <message>
        <source>清晰（文件较大，质量最好）</source>
        <translation>Чёткое (большие файлы, лучшее качество)</translation>
    </message>
    <message>
        <source>均衡（推荐，文件适中）</source>
        <translation>Баланс (рекомендуется, средние файлы)</translation>
    </message>
    <message>
        <source>压缩（文件最小，质量稍降）</source>
        <translation>Сжатое (самые маленькие файлы, качество чуть ниже)</translation>
    </message>
    <message>
        <source>🔊 录制声音</source>
        <translation>🔊 Запись звука</translation>
    </message>
    <message>
        <source>静音（无声音）</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>系统声音（推荐）</source>
        <translation>Системный звук (рекомендуется)</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>系统声音 + 麦克风</source>
        <translation>Системный звук + микрофон</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Найти микрофоны</translation>
    </message>
    <message>
        <source>录音测试</source>
        <translation>Проверка записи</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>未检测</source>
        <translation>Не проверено</translation>
    </message>
    <message>
        <source>📼 输出格式</source>
        <translation>📼 Формат вывода</translation>
    </message>
    <message>
        <source>MP4 视频（推荐，兼容性好）</source>
        <translation>Видео MP4 (рекомендуется, совместимо везде)</translation>
    </message>
    <message>
        <source>MKV 视频（高级，可靠性更好）</source>
        <translation>Видео MKV (для опытных, надёжнее)</translation>
    </message>
    <message>
        <source>GIF 动图（仅区域录制）</source>
        <translation>Анимация GIF (только запись области)</translation>
    </message>
    <message>
        <source>🎨 GIF 高级设置</source>
        <translation>🎨 Дополнительные настройки GIF</translation>
    </message>
    <message>
        <source>GIF 最大宽度：</source>
        <translation>Макс. ширина GIF:</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Без лимита</translation>
    </message>
    <message>
        <source>(0 = 不限制，原始尺寸)</source>
        <translation>(0 = без ограничений, исходный размер)</translation>
    </message>
    <message>
        <source>启用高质量调色板（色彩更好，文件稍大）</source>
        <translation>Качественная палитра (лучше цвета, файл чуть больше)</translation>
    </message>
    <message>
        <source>💡 说明：
• 限制宽度可以减小 GIF 文件大小
• 高质量调色板会让 GIF 色彩更丰富，但文件稍大
• 0（不限制）会根据视频质量自动选择最佳分辨率
  - 压缩: 最大 800px
  - 均衡: 最大 1280px (推荐)
  - 清晰: 最大 1920px</source>
        <translation>💡 Пояснения:
• Ограничение ширины уменьшает размер файла GIF
• Качественная палитра даёт более богатые цвета, но файл чуть больше
• 0 (без ограничений) выбирает лучшее разрешение по качеству видео
  - Сжатое: не более 800px
  - Баланс: не более 1280px (рекомендуется)
  - Чёткое: не более 1920px</translation>
    </message>
    <message>
        <source>🎯 录制模式</source>
        <translation>🎯 Режим записи</translation>
    </message>
    <message>
        <source>区域录制（选择特定区域）</source>
        <translation>Запись области (выбранный участок)</translation>
    </message>
    <message>
        <source>全屏录制（整个屏幕）</source>
        <translation>Запись всего экрана</translation>
    </message>
    <message>
        <source>🎞️ 帧率（每秒帧数）</source>
        <translation>🎞️ Частота кадров (кадров в секунду)</translation>
    </message>
    <message>
        <source>帧率：</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>6fps（超低帧率，文件最小）</source>
        <translation>6fps (очень низкая, самые маленькие файлы)</translation>
    </message>
    <message>
        <source>10 fps（省性能）</source>
        <translation>10 fps (экономит ресурсы)</translation>
    </message>
    <message>
        <source>15 fps（✨视频推荐，清晰流畅）</source>
        <translation>15 fps (✨рекомендуется, чётко и плавно)</translation>
    </message>
    <message>
        <source>20 fps（更流畅）</source>
        <translation>20 fps (плавнее)</translation>
    </message>
    <message>
        <source>30 fps（最流畅，高性能）</source>
        <translation>30 fps (плавнее всего, нужен мощный компьютер)</translation>
    </message>
    <message>
        <source>💡 提示：15fps适合大多数场景，音视频自动同步保证流畅</source>
        <translation>💡 15fps подходит почти всегда; звук и видео синхронны</translation>
    </message>
    <message>
        <source>禁用自适应帧率（强制保持设定帧率）</source>
        <translation>Держать заданную частоту кадров (без адаптации)</translation>
    </message>
    <message>
        <source>默认情况下，如果系统性能不足，会自动降低帧率以保证录制流畅。
启用此选项可强制保持设定的帧率，但可能导致掉帧或卡顿。
推荐：性能较好的电脑可以启用此选项以获得稳定帧率。</source>
        <translation>По умолчанию при нехватке ресурсов частота кадров снижается автоматически, чтобы запись шла плавно.
Этот параметр всегда держит заданную частоту, что может вызвать пропуски кадров или рывки.
Рекомендуется включать на мощных компьютерах для стабильной частоты.</translation>
    </message>
    <message>
        <source>优先使用硬件编码（推荐，降低CPU占用）</source>
        <translation>Предпочитать аппаратное кодирование (разгружает CPU)</translation>
    </message>
    <message>
        <source>如遇花屏/黑屏/启动失败，可关闭后使用兼容模式（CPU编码）</source>
        <translation>При искажённой или чёрной картинке или сбое запуска отключите, чтобы использовать режим совместимости (кодирование на CPU)</translation>
    </message>
    <message>
        <source>🔍 检测可用编码器</source>
        <translation>🔍 Найти доступные кодировщики</translation>
    </message>
    <message>
        <source>录制效果</source>
        <translation>Эффекты записи</translation>
    </message>
    <message>
        <source>录制时显示鼠标光标</source>
        <translation>Показывать курсор мыши в записи</translation>
    </message>
    <message>
        <source>在录制的视频中绘制鼠标光标，关闭后视频中不显示鼠标</source>
        <translation>Рисовать курсор мыши в видео; если выключено, курсора в видео нет</translation>
    </message>
    <message>
        <source>录制时显示鼠标点击位置（圆圈动画）</source>
        <translation>Показывать щелчки мыши при записи (анимация кругов)</translation>
    </message>
    <message>
        <source>录制时显示键盘按键（底部居中大字显示）</source>
        <translation>Показывать нажатые клавиши (крупно внизу)</translation>
    </message>
    <message>
        <source>全屏录制时显示快捷键提示窗口</source>
        <translation>Подсказка горячих клавиш при записи всего экрана</translation>
    </message>
    <message>
        <source>全屏录制时显示控制工具栏（不被录入）</source>
        <translation>Панель управления при записи экрана (не в кадре)</translation>
    </message>
    <message>
        <source>📸 录制时截图</source>
        <translation>📸 Снимки во время записи</translation>
    </message>
    <message>
        <source>录制时允许截图</source>
        <translation>Разрешить снимки во время записи</translation>
    </message>
    <message>
        <source>💡 说明：
• ✅ 截图UI会被录制到视频中
• ✅ 适合制作软件教程
• ⚠️ 视频标注功能将不可用</source>
        <translation>💡 Пояснения:
• ✅ Интерфейс снимка попадает в видео
• ✅ Удобно для обучающих видео
• ⚠️ Аннотации на видео будут недоступны</translation>
    </message>
    <message>
        <source>📹 摄像头（画中画）</source>
        <translation>📹 Камера (картинка в картинке)</translation>
    </message>
    <message>
        <source>启用画中画（仅全屏录制）</source>
        <translation>Включить картинку в картинке (только запись всего экрана)</translation>
    </message>
    <message>
        <source>选择摄像头:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>请先检测摄像头</source>
        <translation>Сначала найдите камеры</translation>
    </message>
    <message>
        <source>🔍 检测摄像头</source>
        <translation>🔍 Камеры</translation>
    </message>
    <message>
        <source>👁️ 预览摄像头</source>
        <translation>👁️ Просмотр</translation>
    </message>
    <message>
        <source>🔉 音量控制</source>
        <translation>🔉 Громкость</translation>
    </message>
    <message>
        <source>🔊 系统声音:</source>
        <translation>🔊 Системный звук:</translation>
    </message>
    <message>
        <source>🎤 麦克风:</source>
        <translation>🎤 Микрофон:</translation>
    </message>
    <message>
        <source>未检测（点击按钮检测可用编码器）</source>
        <translation>Не проверено (нажмите кнопку)</translation>
    </message>
    <message>
        <source>❌ 麦克风权限未开启，请在系统设置中允许</source>
        <translation>❌ Доступ к микрофону запрещён; разрешите его в настройках системы</translation>
    </message>
    <message>
        <source>❌ 未检测到麦克风设备</source>
        <translation>❌ Микрофон не обнаружен</translation>
    </message>
    <message>
        <source>🔍 正在检测麦克风...</source>
        <translation>🔍 Поиск микрофона...</translation>
    </message>
    <message>
        <source>✅ 已检测到：%1</source>
        <translation>✅ Обнаружен: %1</translation>
    </message>
    <message>
        <source>🎙️ 正在录音测试...</source>
        <translation>🎙️ Пробная запись...</translation>
    </message>
    <message>
        <source>❌ 录音测试启动失败</source>
        <translation>❌ Не удалось начать пробную запись</translation>
    </message>
    <message>
        <source>❌ 录音测试超时</source>
        <translation>❌ Время пробной записи истекло</translation>
    </message>
    <message>
        <source>✅ 录音正常</source>
        <translation>✅ Запись работает</translation>
    </message>
    <message>
        <source>⚠️ 录音无声或失败</source>
        <translation>⚠️ Запись беззвучна или не удалась</translation>
    </message>
    <message>
        <source>摄像头测试失败</source>
        <translation>Проверка камеры не удалась</translation>
    </message>
    <message>
        <source>无法启动摄像头！

可能原因：
1. 摄像头被其他程序占用
2. 摄像头权限不足
3. 摄像头驱动异常</source>
        <translation>Не удалось запустить камеру!

Возможные причины:
1. Камера занята другой программой
2. Нет прав на доступ к камере
3. Неполадки драйвера камеры</translation>
    </message>
    <message>
        <source>✅ 摄像头工作正常
📷 %1
📐 分辨率：%2 x %3</source>
        <translation>✅ Камера работает
📷 %1
📐 Разрешение: %2 x %3</translation>
    </message>
    <message>
        <source>h264_nvenc（NVIDIA GPU加速）</source>
        <translation>h264_nvenc (ускорение на GPU NVIDIA)</translation>
    </message>
    <message>
        <source>h264_qsv（Intel GPU加速）</source>
        <translation>h264_qsv (ускорение на GPU Intel)</translation>
    </message>
    <message>
        <source>h264_amf（AMD GPU加速）</source>
        <translation>h264_amf (ускорение на GPU AMD)</translation>
    </message>
    <message>
        <source>libx264（CPU编码）</source>
        <translation>libx264 (кодирование на CPU)</translation>
    </message>
</context>
<context>
    <name>RegionSelector</name>
    <message>
        <source>Shift:切格式 C:复制色值</source>
        <translation>Shift: формат  C: копировать цвет</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>Скопировано в буфер обмена!</translation>
    </message>
    <message>
        <source>拖拽选区，C取色，Tab切换，ESC取消</source>
        <translation>Выделите мышью, C — цвет, Tab — переключение, ESC — отмена</translation>
    </message>
    <message>
        <source>Tab/滚轮切换，单击/Enter确认，ESC取消</source>
        <translation>Tab/колесо — выбор, щелчок/Enter — подтвердить, ESC — отмена</translation>
    </message>
    <message>
        <source>拖拽选择区域，ESC取消</source>
        <translation>Выделите область мышью, ESC — отмена</translation>
    </message>
    <message>
        <source>拖拽边框调整，ESC取消</source>
        <translation>Перетащите рамку для настройки, ESC — отмена</translation>
    </message>
    <message>
        <source>无检测</source>
        <translation>Без обнаружения</translation>
    </message>
    <message>
        <source>仅元素模式</source>
        <translation>Только элементы</translation>
    </message>
    <message>
        <source>仅窗口模式</source>
        <translation>Только окна</translation>
    </message>
    <message>
        <source>检测模式: %1</source>
        <translation>Режим обнаружения: %1</translation>
    </message>
    <message>
        <source>拖拽选区，ESC取消</source>
        <translation>Выделите мышью, ESC — отмена</translation>
    </message>
    <message>
        <source>·Tab切换</source>
        <translation>·Tab — переключение</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>暂停录制</source>
        <translation>Приостановить запись</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>恢复鼠标穿透（按Esc）</source>
        <translation>Вернуть сквозные щелчки мыши (Esc)</translation>
    </message>
    <message>
        <source>直线标注</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Отменить аннотацию</translation>
    </message>
    <message>
        <source>⚪ 准备录制</source>
        <translation>⚪ Готово к записи</translation>
    </message>
    <message>
        <source>🔴 录制中</source>
        <translation>🔴 Идёт запись</translation>
    </message>
    <message>
        <source>⏸️ 已暂停</source>
        <translation>⏸️ Пауза</translation>
    </message>
    <message>
        <source>恢复录制</source>
        <translation>Продолжить запись</translation>
    </message>
    <message>
        <source>⏳ 正在处理...</source>
        <translation>⏳ Обработка...</translation>
    </message>
    <message>
        <source>恢复鼠标穿透</source>
        <translation>Вернуть сквозные щелчки мыши</translation>
    </message>
    <message>
        <source>拖拽选区，Tab切换，ESC取消</source>
        <translation>Выделите мышью, Tab — переключение, ESC — отмена</translation>
    </message>
</context>
<context>
    <name>ReplyErrorText</name>
    <message>
        <source>请求无效</source>
        <translation>Неверный запрос</translation>
    </message>
    <message>
        <source>认证失败</source>
        <translation>Ошибка аутентификации</translation>
    </message>
    <message>
        <source>访问被拒绝</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>地址不存在</source>
        <translation>Адрес не найден</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Время ожидания запроса истекло</translation>
    </message>
    <message>
        <source>请求内容过大</source>
        <translation>Слишком большой запрос</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Слишком много запросов</translation>
    </message>
    <message>
        <source>服务器内部错误</source>
        <translation>Внутренняя ошибка сервера</translation>
    </message>
    <message>
        <source>网关错误</source>
        <translation>Ошибка шлюза</translation>
    </message>
    <message>
        <source>服务暂时不可用</source>
        <translation>Сервис временно недоступен</translation>
    </message>
    <message>
        <source>网关超时</source>
        <translation>Тайм-аут шлюза</translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation>Ошибка сервера</translation>
    </message>
    <message>
        <source>请求被拒绝</source>
        <translation>Запрос отклонён</translation>
    </message>
    <message>
        <source>服务器返回 HTTP %1（%2）</source>
        <translation>Сервер вернул HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查服务地址和端口</source>
        <translation>Соединение отклонено. Проверьте адрес и порт сервиса</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>Сервер закрыл соединение</translation>
    </message>
    <message>
        <source>找不到服务器，请检查服务地址</source>
        <translation>Сервер не найден. Проверьте адрес сервиса</translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation>Время подключения к серверу истекло</translation>
    </message>
    <message>
        <source>服务器在规定时间内没有响应</source>
        <translation>Сервис не ответил вовремя</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Ошибка SSL-соединения. Проверьте сеть</translation>
    </message>
    <message>
        <source>网络连接中断</source>
        <translation>Сетевое соединение прервано</translation>
    </message>
    <message>
        <source>重定向次数过多，请检查服务地址</source>
        <translation>Слишком много перенаправлений. Проверьте адрес сервиса</translation>
    </message>
    <message>
        <source>不支持的地址协议，请检查服务地址</source>
        <translation>Неподдерживаемый протокол адреса. Проверьте адрес сервиса</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接</source>
        <translation>Не удалось подключиться через прокси-сервер</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>Не удалось прочитать ответ сервера</translation>
    </message>
    <message>
        <source>网络连接失败（错误 %1）</source>
        <translation>Сбой сетевого подключения (ошибка %1)</translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <source>下划线 (_)</source>
        <translation>Подчёркивание (_)</translation>
    </message>
    <message>
        <source>短横线 (-)</source>
        <translation>Дефис (-)</translation>
    </message>
    <message>
        <source>点号 (.)</source>
        <translation>Точка (.)</translation>
    </message>
    <message>
        <source>空格 ( )</source>
        <translation>Пробел ( )</translation>
    </message>
    <message>
        <source>无分隔符</source>
        <translation>Без разделителя</translation>
    </message>
    <message>
        <source>文件名前缀：</source>
        <translation>Префикс имени файла:</translation>
    </message>
    <message>
        <source>分隔符：</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>日期格式：</source>
        <translation>Формат даты:</translation>
    </message>
    <message>
        <source>💡 预览：</source>
        <translation>💡 Пример:</translation>
    </message>
    <message>
        <source>图片保存设置</source>
        <translation>Сохранение изображений</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>Файл PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg)</source>
        <translation>Файл JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>Файл WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>Файл BMP (*.bmp)</translation>
    </message>
    <message>
        <source>GIF 图片 (*.gif)</source>
        <translation>Файл GIF (*.gif)</translation>
    </message>
    <message>
        <source>默认保存格式：</source>
        <translation>Формат по умолчанию:</translation>
    </message>
    <message>
        <source>图片质量：</source>
        <translation>Качество изображения:</translation>
    </message>
    <message>
        <source>提示：仅对 JPEG 和 WebP 格式有效。质量越高，图片越清晰，文件越大。双击滑块恢复默认值（90%）。</source>
        <translation>Примечание: действует только для JPEG и WebP. Чем выше качество, тем чётче изображение и больше файл. Двойной щелчок по ползунку вернёт значение по умолчанию (90%).</translation>
    </message>
    <message>
        <source>Skarbo_截图</source>
        <translation>Skarbo_screenshot</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用各功能的默认前缀（如 Skarbo_screenshot）</source>
        <translation>💡 Если префикс пуст, используется префикс каждой функции по умолчанию (например, Skarbo_screenshot)</translation>
    </message>
    <message>
        <source>📁 视频保存设置</source>
        <translation>📁 Сохранение видео</translation>
    </message>
    <message>
        <source>Skarbo_录屏</source>
        <translation>Skarbo_录屏</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用默认前缀：Skarbo_录屏</source>
        <translation>💡 Если префикс пуст, используется префикс по умолчанию: Skarbo_录屏</translation>
    </message>
    <message>
        <source>历史截图管理</source>
        <translation>История снимков</translation>
    </message>
    <message>
        <source>不保留</source>
        <translation>Не хранить</translation>
    </message>
    <message>
        <source>永久保留</source>
        <translation>Хранить всегда</translation>
    </message>
    <message>
        <source>保留一周</source>
        <translation>Хранить неделю</translation>
    </message>
    <message>
        <source>保留一个月</source>
        <translation>Хранить месяц</translation>
    </message>
    <message>
        <source>保留三个月</source>
        <translation>Хранить три месяца</translation>
    </message>
    <message>
        <source>历史保留策略：</source>
        <translation>Срок хранения истории:</translation>
    </message>
    <message>
        <source>💡 设置后，打开历史截图浏览时会自动在后台清理超期的截图文件</source>
        <translation>💡 После настройки устаревшие снимки удаляются в фоне при каждом открытии истории снимков</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>确认替换</source>
        <translation>Подтверждение замены</translation>
    </message>
    <message>
        <source>“%1”已存在。
要替换它吗？</source>
        <translation>«%1» уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>所在文件夹：%1
替换后原来的文件将无法恢复。</source>
        <translation>Папка: %1
После замены исходный файл нельзя будет восстановить.</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>另选文件名</source>
        <translation>Выбрать другое имя</translation>
    </message>
    <message>
        <source>无法把图片写成这种格式。</source>
        <translation>Изображение нельзя записать в этом формате.</translation>
    </message>
    <message>
        <source>磁盘空间已满。</source>
        <translation>Диск заполнен (на устройстве не осталось места).</translation>
    </message>
    <message>
        <source>文件超过了这个位置允许的大小。</source>
        <translation>Файл больше, чем допускается в этом месте.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>Нет прав на запись файлов в эту папку.</translation>
    </message>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>Это место доступно только для чтения (диск или точка монтирования только для чтения); записать туда файлы нельзя.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>Эта папка не существует.</translation>
    </message>
    <message>
        <source>原因不明。</source>
        <translation>Причина неизвестна.</translation>
    </message>
    <message>
        <source>系统的说明：%1</source>
        <translation>Сообщение системы: %1</translation>
    </message>
    <message>
        <source>无法写入：%1
原因：%2

图片没有丢失，请另选一个位置保存。</source>
        <translation>Не удалось записать: %1
Причина: %2

Изображение не потеряно: выберите другое место для сохранения.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>录制区域未设置</source>
        <translation>Область записи не задана</translation>
    </message>
    <message>
        <source>输出路径未设置</source>
        <translation>Путь сохранения не задан</translation>
    </message>
    <message>
        <source>无法启动视频编码器</source>
        <translation>Не удалось запустить видеокодировщик</translation>
    </message>
    <message>
        <source>未检测到摄像头，无法启用画中画录制。
请连接摄像头后重试。</source>
        <translation>Камера не найдена, запись «картинка в картинке» невозможна.
Подключите камеру и повторите попытку.</translation>
    </message>
    <message>
        <source>性能警告</source>
        <translation>Предупреждение о производительности</translation>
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
        <translation>Вы записываете весь экран без настроенного аппаратного кодировщика.

Текущее состояние:
• Разрешение записи: %1x%2
• Кодировщик: программный на CPU (libx264)
• Ожидаемый результат: подтормаживание системы, падение частоты кадров

Настоятельно рекомендуется:
1. Откройте Настройки → Запись → 🔍 Найти доступные кодировщики
2. Обновите драйвер видеокарты (NVIDIA/Intel/AMD)
3. Или записывайте область вместо всего экрана

Если всё же записывать, снизьте частоту кадров до 15fps и выберите качество видео «Сжатое»</translation>
    </message>
    <message>
        <source>处理中: %1/%2秒</source>
        <translation>Обработка: %1/%2 с</translation>
    </message>
    <message>
        <source>未获得麦克风权限，无法录制麦克风声音。

请在系统的声音设置中确认输入设备可用，并允许 Skarbo 或 ffmpeg 访问麦克风。

修改后请重启应用再试。</source>
        <translation>Нет доступа к микрофону, записать его звук невозможно.

Проверьте в настройках звука системы, что устройство ввода доступно, и разрешите Skarbo или ffmpeg доступ к микрофону.

После изменения перезапустите приложение.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制已停止。已录制的内容会被保留。</source>
        <translation>Видеокодировщик (ffmpeg) неожиданно завершился, запись остановлена. Записанное сохранено.</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>请稍候...
组件下载完成后即可使用录屏功能。</source>
        <translation>Подождите...
Запись экрана станет доступна после загрузки компонента.</translation>
    </message>
    <message>
        <source>下载录制组件</source>
        <translation>Загрузка компонента записи</translation>
    </message>
    <message>
        <source>屏幕录制功能需要下载视频编码工具（约 94MB）</source>
        <translation>Для записи экрана нужно загрузить инструмент кодирования видео (около 94 МБ)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>Загрузить нужно один раз, потом можно работать офлайн

Во время загрузки можно пользоваться другими функциями; по завершении вы получите уведомление.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Загрузить сейчас</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>没有录制任何帧</source>
        <translation>Не записано ни одного кадра</translation>
    </message>
    <message>
        <source>视频分段合并失败</source>
        <translation>Не удалось объединить фрагменты видео</translation>
    </message>
    <message>
        <source>

已录制的分段保存在：
%1</source>
        <translation>

Записанные фрагменты сохранены в:
%1</translation>
    </message>
    <message>
        <source>视频文件生成失败</source>
        <translation>Не удалось создать видеофайл</translation>
    </message>
    <message>
        <source>视频处理失败</source>
        <translation>Ошибка обработки видео</translation>
    </message>
    <message>
        <source>正在处理视频...</source>
        <translation>Обработка видео...</translation>
    </message>
    <message>
        <source>处理完成</source>
        <translation>Обработка завершена</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Ошибка обработки</translation>
    </message>
    <message>
        <source>正在转码GIF...</source>
        <translation>Преобразование в GIF...</translation>
    </message>
    <message>
        <source>无法启动GIF转码</source>
        <translation>Не удалось запустить преобразование в GIF</translation>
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
        <translation>Ошибка преобразования в GIF: не хватает памяти

Рекомендации:
1. Записывайте не дольше 60 секунд
2. Снизьте разрешение записи
3. Закройте другие программы, занимающие память
4. Используйте MP4 вместо GIF</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>GIF转码失败：参数错误

可能是视频格式不兼容，请尝试重新录制</source>
        <translation>Ошибка преобразования в GIF: неверные параметры

Возможно, формат видео несовместим; попробуйте записать заново</translation>
    </message>
    <message>
        <source>GIF转码失败

错误代码: %1</source>
        <translation>Ошибка преобразования в GIF

Код ошибки: %1</translation>
    </message>
    <message>
        <source>GIF转码失败：输出文件为空</source>
        <translation>Ошибка преобразования в GIF: выходной файл пуст</translation>
    </message>
    <message>
        <source>GIF转码完成</source>
        <translation>Преобразование в GIF завершено</translation>
    </message>
    <message>
        <source>GIF转码失败</source>
        <translation>Ошибка преобразования в GIF</translation>
    </message>
    <message>
        <source>正在处理音视频...</source>
        <translation>Обработка звука и видео...</translation>
    </message>
    <message>
        <source>正在处理双音频混合...</source>
        <translation>Сведение двух звуковых дорожек...</translation>
    </message>
    <message>
        <source>视频处理完成</source>
        <translation>Обработка видео завершена</translation>
    </message>
    <message>
        <source>摄像头预热失败，无法开启画中画录制。</source>
        <translation>Не удалось подготовить камеру; запись с картинкой в картинке невозможна.</translation>
    </message>
    <message>
        <source>无法启动摄像头，画中画录制失败。
请检查摄像头是否被其他程序占用。</source>
        <translation>Не удалось запустить камеру; запись с картинкой в картинке не удалась.
Проверьте, не занята ли камера другой программой.</translation>
    </message>
    <message>
        <source>摄像头启动失败，无法开启画中画录制。
请检查摄像头是否被其他程序占用。</source>
        <translation>Камера не запустилась; запись с картинкой в картинке невозможна.
Проверьте, не занята ли камера другой программой.</translation>
    </message>
    <message>
        <source>

没有可以保留的录制内容。</source>
        <translation>

Нет записанного содержимого, которое можно сохранить.</translation>
    </message>
    <message>
        <source>

已录制的视频（%1 秒）保存在：
%2</source>
        <translation>

Записанное видео (%1 с) сохранено в:
%2</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制已停止。已录制的内容会被保留。</source>
        <translation>Диск заполнен: видео больше не может записываться, запись остановлена. Записанное сохранено.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存：只保存了 %1 秒，共录制 %2 秒。</source>
        <translation>Видеокодировщик (ffmpeg) не ответил при остановке, поэтому конец записи не сохранён: сохранено только %1 с из %2 с записи.</translation>
    </message>
    <message>
        <source>磁盘空间已满。
%1</source>
        <translation>Диск заполнен.
%1</translation>
    </message>
    <message>
        <source>已保存 %1 秒，共录制 %2 秒。</source>
        <translation>Сохранено %1 с из %2 с записи.</translation>
    </message>
    <message>
        <source>共录制 %1 秒。</source>
        <translation>Записано %1 с.</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制提前结束。</source>
        <translation>Диск заполнен: видео больше не удавалось записывать, поэтому запись завершилась раньше.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制提前结束。</source>
        <translation>Видеокодер (ffmpeg) неожиданно завершился, поэтому запись закончилась раньше.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存。</source>
        <translation>Видеокодер (ffmpeg) не ответил при остановке, поэтому конец записи не сохранён.</translation>
    </message>
    <message>
        <source>磁盘空间已满，录制的结尾没有写入。</source>
        <translation>Диск заполнен, поэтому конец записи не удалось записать.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）出错，录制的结尾没有保存。</source>
        <translation>Ошибка видеокодера (ffmpeg), поэтому конец записи не сохранён.</translation>
    </message>
    <message>
        <source>

录制的视频暂时无法读取，已保留在：
%1</source>
        <translation>

Записанное видео пока не читается; оно сохранено здесь:
%1</translation>
    </message>
    <message>
        <source>音视频混合失败</source>
        <translation>Не удалось свести звук и видео</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上（显示器已断开或分辨率已改变），录制已自动停止。</source>
        <translation>Записываемая область больше не отображается ни на одном мониторе (монитор отключён или изменилось разрешение), поэтому запись остановлена.</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditWindow</name>
    <message>
        <source>序号已重置为 1</source>
        <translation>Нумерация сброшена на 1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Толщина: %1px</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR выполняется</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>Предыдущее распознавание текста ещё не завершено. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Загрузить модель OCR</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>Для распознавания текста OCR нужно загрузить файлы модели (около 18 МБ)</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>Распознавание текста OCR временно недоступно</translation>
    </message>
    <message>
        <source>❌ 识别失败：</source>
        <translation>❌ Ошибка распознавания: </translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置</source>
        <translation>❌ Квота облачного распознавания исчерпана; сбросится завтра</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>Ошибка OCR</translation>
    </message>
    <message>
        <source>❌ 未识别到文字</source>
        <translation>❌ Текст не распознан</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Функция недоступна</translation>
    </message>
    <message>
        <source>二维码/条形码识别功能需要 libzbar.so.0。
请确保该文件位于程序目录中。</source>
        <translation>Для распознавания QR-кодов и штрихкодов нужна libzbar.so.0.
Убедитесь, что файл находится в папке программы.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Результат распознавания</translation>
    </message>
    <message>
        <source>未检测到二维码或条形码。</source>
        <translation>QR-код или штрихкод не найден.</translation>
    </message>
    <message>
        <source>LaTeX公式提取</source>
        <translation>Извлечение формулы LaTeX</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Бесплатная квота на сегодня исчерпана; сбросится завтра</translation>
    </message>
    <message>
        <source>表格提取</source>
        <translation>Извлечение таблицы</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Ошибка перевода</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Неверные данные снимка. Сделайте снимок заново и повторите попытку.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR занято, повторите попытку чуть позже</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，翻译失败，明日重置</source>
        <translation>❌ Квота облачного распознавания исчерпана, перевод не выполнен; сбросится завтра</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>OCR завершено</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Текст не распознан</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Распознанный текст скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>已自动切换</source>
        <translation>Переключено автоматически</translation>
    </message>
    <message>
        <source>Skarbo AI 额度已用完，已切换到本地 OCR</source>
        <translation>Квота Skarbo AI исчерпана; выполнено переключение на локальное OCR</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 不可用，降级失败</source>
        <translation>❌ Локальное OCR недоступно, переключиться не удалось</translation>
    </message>
    <message>
        <source>降级失败</source>
        <translation>Переключиться не удалось</translation>
    </message>
    <message>
        <source>本地 OCR 不可用</source>
        <translation>Локальное OCR недоступно</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 失败：</source>
        <translation>❌ Ошибка локального OCR: </translation>
    </message>
    <message>
        <source>❌ </source>
        <translation>❌ </translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Результат перевода</translation>
    </message>
    <message>
        <source>❌ OCR 额度已用完且本地 OCR 不可用</source>
        <translation>❌ Квота OCR исчерпана, а локальное OCR недоступно</translation>
    </message>
    <message>
        <source>
⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Квота облачного перевода исчерпана; показан результат локального OCR. Сбросится завтра</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Результат анализа</translation>
    </message>
    <message>
        <source>
⚠ 云端解读配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Квота облачного анализа исчерпана; показан результат локального OCR. Сбросится завтра</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Анализ LLM</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，解读失败，明日重置</source>
        <translation>❌ Квота облачного распознавания исчерпана, анализ не выполнен; сбросится завтра</translation>
    </message>
    <message>
        <source>
⚠ 已开始新的 AI 请求，此窗口的请求已停止</source>
        <translation>
⚠ Начат новый запрос к ИИ; запрос этого окна остановлен</translation>
    </message>
    <message>
        <source>文字超出截图范围：图片中只保留开头放得下的部分，以“…”结尾</source>
        <translation>Текст выходит за пределы снимка: на изображении останется только помещающееся начало, с «…» в конце</translation>
    </message>
</context>
<context>
    <name>ScreenshotSettingsWidget</name>
    <message>
        <source>截图设置</source>
        <translation>Настройки снимков</translation>
    </message>
    <message>
        <source>遮罩透明度：</source>
        <translation>Прозрачность затемнения:</translation>
    </message>
    <message>
        <source>无（不框选）</source>
        <translation>Нет (без выделения)</translation>
    </message>
    <message>
        <source>仅窗口模式（快速）</source>
        <translation>Только окна (быстро)</translation>
    </message>
    <message>
        <source>仅元素模式（精细）</source>
        <translation>Только элементы (точно)</translation>
    </message>
    <message>
        <source>窗口检测：</source>
        <translation>Обнаружение окон:</translation>
    </message>
    <message>
        <source>全屏截图（按快捷键直接截取整个屏幕）</source>
        <translation>Снимок всего экрана (горячая клавиша сразу снимает весь экран)</translation>
    </message>
    <message>
        <source>启用后，按下截图快捷键将直接截取整个屏幕，
而不是显示区域选择工具。</source>
        <translation>Если включено, горячая клавиша снимка сразу снимает весь экран,
без выбора области.</translation>
    </message>
    <message>
        <source>允许跨屏截图</source>
        <translation>Разрешить снимки через несколько экранов</translation>
    </message>
    <message>
        <source>启用后，截图区域可跨越多个屏幕。
关闭时，只能在鼠标所在的屏幕上截图（推荐多屏不同缩放比例时关闭）。</source>
        <translation>Если включено, область снимка может захватывать несколько экранов.
Если выключено, снимок делается только на экране под мышью (выключите, если у экранов разный масштаб).</translation>
    </message>
    <message>
        <source>自由选区</source>
        <translation>Свободное выделение</translation>
    </message>
    <message>
        <source>固定比例</source>
        <translation>Фиксированные пропорции</translation>
    </message>
    <message>
        <source>固定尺寸（印章模式）</source>
        <translation>Фиксированный размер (режим штампа)</translation>
    </message>
    <message>
        <source>选区模式：</source>
        <translation>Режим выделения:</translation>
    </message>
    <message>
        <source>自由选区：自由拖拽选择任意大小
固定比例：拖拽时保持宽高比
固定尺寸：点击即放置固定大小的截图框</source>
        <translation>Свободное выделение: любой размер мышью
Фиксированные пропорции: при выделении сохраняются пропорции
Фиксированный размер: щелчок ставит рамку заданного размера</translation>
    </message>
    <message>
        <source>1:1（正方形）</source>
        <translation>1:1 (квадрат)</translation>
    </message>
    <message>
        <source>9:16（竖屏）</source>
        <translation>9:16 (вертикально)</translation>
    </message>
    <message>
        <source>16:9（横屏）</source>
        <translation>16:9 (горизонтально)</translation>
    </message>
    <message>
        <source>比例：</source>
        <translation>Пропорции:</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>选择预设尺寸或输入自定义尺寸</source>
        <translation>Выберите готовый размер или введите свой</translation>
    </message>
    <message>
        <source>启用拾色器</source>
        <translation>Включить пипетку</translation>
    </message>
    <message>
        <source>启用后，截图时可以点击屏幕拾取颜色。
拾取的颜色会显示在截图的左上角。</source>
        <translation>Если включено, при снимке можно щёлкнуть по экрану, чтобы взять цвет.
Выбранный цвет показывается в левом верхнем углу снимка.</translation>
    </message>
    <message>
        <source>复制后关闭窗口</source>
        <translation>Закрывать окно после копирования</translation>
    </message>
    <message>
        <source>启用后，按 Ctrl+C 或点击复制按钮时自动关闭窗口</source>
        <translation>Если включено, Ctrl+C или кнопка копирования автоматически закрывают окно</translation>
    </message>
    <message>
        <source>双击复制截图且关闭窗口</source>
        <translation>Двойной щелчок копирует снимок и закрывает окно</translation>
    </message>
    <message>
        <source>启用后，在截图区域内双击会自动复制截图到剪贴板并关闭窗口</source>
        <translation>Если включено, двойной щелчок в области снимка копирует его в буфер обмена и закрывает окно</translation>
    </message>
    <message>
        <source>截图保存提示窗口</source>
        <translation>Уведомление о сохранении снимка</translation>
    </message>
    <message>
        <source>启用后，截图保存成功时显示系统通知</source>
        <translation>Если включено, после сохранения снимка показывается системное уведомление</translation>
    </message>
    <message>
        <source>调整 HDR 截图的整体亮度

• 100%：默认亮度
• &lt;100%：降低亮度（解决过曝）
• &gt;100%：提高亮度（解决偏暗）

双击滑块恢复默认值</source>
        <translation>Регулирует общую яркость снимков HDR

• 100%: яркость по умолчанию
• &lt;100%: темнее (против пересвета)
• &gt;100%: светлее (против затемнения)

Двойной щелчок по ползунку вернёт значение по умолчанию</translation>
    </message>
    <message>
        <source>HDR曝光补偿：</source>
        <translation>Экспокоррекция HDR:</translation>
    </message>
    <message>
        <source>贴图设置</source>
        <translation>Настройки закрепления</translation>
    </message>
    <message>
        <source>隐藏贴图边框（不显示蓝色发光边框）</source>
        <translation>Скрывать синюю рамку закреплённых изображений</translation>
    </message>
    <message>
        <source>启用后，创建的贴图窗口将不显示蓝色发光边框效果。</source>
        <translation>Если включено, новые закреплённые окна не имеют синей светящейся рамки.</translation>
    </message>
    <message>
        <source>大图自动缩放（超过屏幕70%时缩放）</source>
        <translation>Уменьшать большие изображения (больше 70% экрана)</translation>
    </message>
    <message>
        <source>启用后，当贴图尺寸超过屏幕70%时，
会自动缩放并居中显示。</source>
        <translation>Если включено, закреплённое изображение больше 70% экрана
автоматически уменьшается и центрируется.</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Обработка изображений</translation>
    </message>
    <message>
        <source>启用 OCR 索引（可通过文字搜索历史截图）</source>
        <translation>Включить индексацию OCR (поиск по тексту в истории снимков)</translation>
    </message>
    <message>
        <source>启用后，每次截图会在后台进行 OCR 识别，
提取图片中的文字并建立索引。</source>
        <translation>Если включено, каждый снимок распознаётся через OCR в фоне,
а текст на нём индексируется.</translation>
    </message>
    <message>
        <source>裁剪容差：</source>
        <translation>Допуск:</translation>
    </message>
    <message>
        <source>裁剪纯色边框时的颜色容差
值越大，裁剪越宽松</source>
        <translation>Допуск цвета при обрезке однотонных полей
Чем больше значение, тем свободнее обрезка</translation>
    </message>
    <message>
        <source>裁剪边距：</source>
        <translation>Отступ:</translation>
    </message>
    <message>
        <source>裁剪后在内容周围保留的边距</source>
        <translation>Отступ вокруг содержимого после обрезки</translation>
    </message>
    <message>
        <source>水印设置</source>
        <translation>Настройки водяного знака</translation>
    </message>
    <message>
        <source>输入水印文字</source>
        <translation>Введите текст водяного знака</translation>
    </message>
    <message>
        <source>水印文字：</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>点击选择水印颜色（支持透明度）</source>
        <translation>Щёлкните, чтобы выбрать цвет водяного знака (с прозрачностью)</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>Слева сверху</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Справа сверху</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Слева снизу</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Справа снизу</translation>
    </message>
    <message>
        <source>平铺（倾斜45°）</source>
        <translation>Мозаикой (наклон 45°)</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Позиция:</translation>
    </message>
    <message>
        <source>边距：</source>
        <translation>Поле:</translation>
    </message>
    <message>
        <source>平铺间距：</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <source>同时添加日期时间</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>时间格式：</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>工具栏按钮</source>
        <translation>Кнопки панели инструментов</translation>
    </message>
    <message>
        <source>取消勾选可隐藏工具栏上对应按钮，使界面更简洁。
保存、复制、关闭按钮始终显示。</source>
        <translation>Снимите отметку, чтобы скрыть кнопку на панели инструментов.
Кнопки «Сохранить», «Копировать» и «Закрыть» видны всегда.</translation>
    </message>
    <message>
        <source>绘图工具：</source>
        <translation>Инструменты рисования:</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Ломаная</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>功能按钮：</source>
        <translation>Кнопки функций:</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>裁剪边框</source>
        <translation>Обрезка полей</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>二维码识别</source>
        <translation>QR-коды</translation>
    </message>
    <message>
        <source>AI下拉菜单</source>
        <translation>Меню AI</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>AI功能独立按钮（勾选后直接显示在工具栏上）：</source>
        <translation>Отдельные кнопки AI на панели:</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Текст (OCR)</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Извлечь таблицу</translation>
    </message>
    <message>
        <source>LaTeX公式</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Анализ LLM</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>AI-чат</translation>
    </message>
    <message>
        <source>选择水印颜色</source>
        <translation>Цвет водяного знака</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>ScreenshotTool</name>
    <message>
        <source>未找到</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg)</source>
        <translation>Изображение JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Изображение WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Изображение BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Сохранить снимок</translation>
    </message>
    <message>
        <source>保存截图失败！</source>
        <translation>Не удалось сохранить снимок!</translation>
    </message>
    <message>
        <source>截图已保存</source>
        <translation>Снимок сохранён</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>截图保存成功</source>
        <translation>Снимок сохранён</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置
如需离线使用请勾选「仅本地服务」</source>
        <translation>❌ Квота облачного распознавания исчерпана; сбросится завтра
Для работы офлайн отметьте «Только локальные сервисы»</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Ошибка перевода</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Неверные данные снимка. Сделайте снимок заново и повторите попытку.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR занято, повторите попытку чуть позже</translation>
    </message>
    <message>
        <source>保存贴图</source>
        <translation>Сохранить закреплённое изображение</translation>
    </message>
    <message>
        <source>保存贴图失败！</source>
        <translation>Не удалось сохранить закреплённое изображение!</translation>
    </message>
</context>
<context>
    <name>ScreenshotToolbar</name>
    <message>
        <source>切换到录制模式</source>
        <translation>Перейти в режим записи</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Мозаика</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Ломаная</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Отменить (Ctrl+Z)</translation>
    </message>
    <message>
        <source>裁剪纯色边框</source>
        <translation>Обрезать однотонные поля</translation>
    </message>
    <message>
        <source>滚动截图 (右键: 手动滚动)</source>
        <translation>Прокручиваемый снимок (правый щелчок: ручная прокрутка)</translation>
    </message>
    <message>
        <source>识别二维码/条形码</source>
        <translation>Распознать QR-код/штрихкод</translation>
    </message>
    <message>
        <source>添加/取消水印
选中：显示水印
取消：隐藏水印</source>
        <translation>Добавить/убрать водяной знак
Отмечено: знак виден
Снято: знак скрыт</translation>
    </message>
    <message>
        <source>点击下拉箭头选择其他功能</source>
        <translation>Нажмите стрелку, чтобы открыть другие функции</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Сохранить (Ctrl+S)</translation>
    </message>
    <message>
        <source>复制 (Ctrl+C)</source>
        <translation>Копировать (Ctrl+C)</translation>
    </message>
    <message>
        <source>关闭 (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>切换录制范围：区域/全屏</source>
        <translation>Переключить охват записи: область/весь экран</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>切换录制格式：视频/GIF</source>
        <translation>Переключить формат записи: видео/GIF</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>文字识别 (%1)</source>
        <translation>Распознавание текста (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Перевести (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Извлечь таблицу (%1)</translation>
    </message>
    <message>
        <source>提取LaTeX公式 (%1)</source>
        <translation>Извлечь формулу LaTeX (%1)</translation>
    </message>
    <message>
        <source>LLM解读 (%1)</source>
        <translation>Анализ LLM (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>AI-чат (%1)</translation>
    </message>
    <message>
        <source>贴图 (%1)</source>
        <translation>Закрепить (%1)</translation>
    </message>
    <message>
        <source>LLM翻译 (%1)</source>
        <translation>Перевод LLM (%1)</translation>
    </message>
    <message>
        <source>切换到截图模式</source>
        <translation>Перейти в режим снимка</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LLM翻译</source>
        <translation>Перевод LLM</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Извлечь таблицу</translation>
    </message>
    <message>
        <source>提取LaTeX公式</source>
        <translation>Извлечь формулу LaTeX</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Анализ LLM</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>AI-чат</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Номер [следующий: %1] (щёлкните снова для сброса)</translation>
    </message>
    <message>
        <source>自动滚动截图</source>
        <translation>Автоматический прокручиваемый снимок</translation>
    </message>
    <message>
        <source>手动滚动截图</source>
        <translation>Ручной прокручиваемый снимок</translation>
    </message>
    <message>
        <source>🌐翻译 (%1)</source>
        <translation>🌐Перевести (%1)</translation>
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
        <translation>📊Таблица(%1)</translation>
    </message>
    <message>
        <source>🧮LaTeX(%1)</source>
        <translation>🧮LaTeX(%1)</translation>
    </message>
    <message>
        <source>💡解读(%1)</source>
        <translation>💡Анализ(%1)</translation>
    </message>
    <message>
        <source>💬AI对话(%1)</source>
        <translation>💬AI-чат(%1)</translation>
    </message>
    <message>
        <source>⚙ 设为默认操作</source>
        <translation>⚙ Сделать действием по умолчанию</translation>
    </message>
    <message>
        <source>翻译(%1)</source>
        <translation>Перевести(%1)</translation>
    </message>
    <message>
        <source>表格(%1)</source>
        <translation>Таблица(%1)</translation>
    </message>
    <message>
        <source>LaTeX(%1)</source>
        <translation>LaTeX(%1)</translation>
    </message>
    <message>
        <source>解读(%1)</source>
        <translation>Анализ(%1)</translation>
    </message>
    <message>
        <source>AI对话(%1)</source>
        <translation>AI-чат(%1)</translation>
    </message>
    <message>
        <source>序号标注</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Прокручиваемый снимок</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Распознавание текста</translation>
    </message>
    <message>
        <source>添加/取消水印</source>
        <translation>Добавить/убрать водяной знак</translation>
    </message>
    <message>
        <source>选择其他功能</source>
        <translation>Выбрать другую функцию</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ScrollingBorderWindow</name>
    <message>
        <source>滚轮扩展 ↕</source>
        <translation>Колесо — расширить ↕</translation>
    </message>
    <message>
        <source>滚动区域</source>
        <translation>Область прокрутки</translation>
    </message>
</context>
<context>
    <name>ScrollingCapture</name>
    <message>
        <source>请手动滚动页面...</source>
        <translation>Прокручивайте страницу вручную...</translation>
    </message>
    <message>
        <source>%1 高度: %2 px</source>
        <translation>%1 Высота: %2 px</translation>
    </message>
    <message>
        <source>手动模式</source>
        <translation>Ручной режим</translation>
    </message>
    <message>
        <source>正在滚动截图...</source>
        <translation>Прокручиваемый снимок...</translation>
    </message>
    <message>
        <source>停止滚动截图 (Enter)</source>
        <translation>Остановить прокручиваемый снимок (Enter)</translation>
    </message>
    <message>
        <source>滚轮扩展区域 ↑↓微调 (Enter完成)</source>
        <translation>Колесо расширяет область, ↑↓ — точно (Enter — готово)</translation>
    </message>
    <message>
        <source>完成截图 (Enter)</source>
        <translation>Завершить снимок (Enter)</translation>
    </message>
    <message>
        <source>已扩展 %1 px (Enter完成)</source>
        <translation>Расширено на %1 px (Enter — готово)</translation>
    </message>
    <message>
        <source>请将鼠标移回滚动区域上以继续</source>
        <translation>Верните указатель на прокручиваемую область, чтобы продолжить</translation>
    </message>
    <message>
        <source>请将鼠标移到滚动区域上开始截图（Esc 取消）</source>
        <translation>Наведите указатель на прокручиваемую область, чтобы начать (Esc — отмена)</translation>
    </message>
</context>
<context>
    <name>ServiceConnectionTester</name>
    <message>
        <source>测试中...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>测试失败</source>
        <translation>Проверка не пройдена</translation>
    </message>
    <message>
        <source>测试成功</source>
        <translation>Проверка пройдена</translation>
    </message>
    <message>
        <source>请先输入百度 API Key 和 Secret Key！</source>
        <translation>Сначала введите API Key и Secret Key Baidu!</translation>
    </message>
    <message>
        <source>连接失败：
%1</source>
        <translation>Ошибка соединения:
%1</translation>
    </message>
    <message>
        <source>百度 OCR API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Соединение с Baidu OCR API установлено!
Настройки верны, сервис готов к работе.</translation>
    </message>
    <message>
        <source>百度表格识别 API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Соединение с API распознавания таблиц Baidu установлено!
Настройки верны, сервис готов к работе.</translation>
    </message>
    <message>
        <source>百度 API 返回错误：
%1</source>
        <translation>API Baidu вернул ошибку:
%1</translation>
    </message>
    <message>
        <source>无法解析 API 响应，请检查配置。</source>
        <translation>Не удалось разобрать ответ API. Проверьте настройки.</translation>
    </message>
    <message>
        <source>未找到对应的服务配置</source>
        <translation>Настройки сервиса не найдены</translation>
    </message>
    <message>
        <source>请先填写 API Key</source>
        <translation>Сначала заполните API Key</translation>
    </message>
    <message>
        <source>请先输入 API Key！</source>
        <translation>Сначала введите API Key!</translation>
    </message>
    <message>
        <source>请先填写 Base URL</source>
        <translation>Сначала заполните Base URL</translation>
    </message>
    <message>
        <source>请先输入 Base URL！</source>
        <translation>Сначала введите Base URL!</translation>
    </message>
    <message>
        <source>连接超时，请检查网络和API配置。</source>
        <translation>Время ожидания соединения истекло. Проверьте сеть и настройки API.</translation>
    </message>
    <message>
        <source>网络错误: %1

请检查网络连接和API配置。</source>
        <translation>Ошибка сети: %1

Проверьте подключение к сети и настройки API.</translation>
    </message>
    <message>
        <source>服务 &quot;%1&quot; 连接测试成功！

API Key: %2
Base URL: %3
Model: %4</source>
        <translation>Проверка соединения с сервисом «%1» пройдена!

API Key: %2
Base URL: %3
Модель: %4</translation>
    </message>
    <message>
        <source>HTTP状态码: %1

请检查API配置是否正确。</source>
        <translation>Код состояния HTTP: %1

Проверьте правильность настроек API.</translation>
    </message>
    <message>
        <source>API 返回错误：
%1</source>
        <translation>API вернул ошибку:
%1</translation>
    </message>
    <message>
        <source>「%1」连接成功！
配置有效，可以正常使用。</source>
        <translation>Соединение с «%1» установлено!
Настройки верны, сервис готов к работе.</translation>
    </message>
</context>
<context>
    <name>SkarboAIService</name>
    <message>
        <source>图片过大，请裁剪或压缩后重试</source>
        <translation>Изображение слишком большое. Обрежьте или сожмите его и повторите попытку</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Слишком много запросов. Повторите попытку позже</translation>
    </message>
    <message>
        <source>请使用 Skarbo 客户端访问</source>
        <translation>Используйте клиент Skarbo</translation>
    </message>
    <message>
        <source>设备标识无效，请重启应用后重试</source>
        <translation>Недействительный идентификатор устройства. Перезапустите приложение и повторите попытку</translation>
    </message>
    <message>
        <source>服务繁忙，请稍后再试</source>
        <translation>Сервис занят. Повторите попытку позже</translation>
    </message>
    <message>
        <source>当前网络环境设备数过多，请稍后再试</source>
        <translation>Слишком много устройств в этой сети. Повторите попытку позже</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Бесплатная квота на сегодня исчерпана; сбросится завтра</translation>
    </message>
    <message>
        <source>设备未注册，正在自动注册...</source>
        <translation>Устройство не зарегистрировано, выполняется автоматическая регистрация...</translation>
    </message>
    <message>
        <source>需要重新验证设备，正在自动验证...</source>
        <translation>Требуется повторная проверка устройства, выполняется автоматически...</translation>
    </message>
    <message>
        <source>设备验证失败，请重启应用后重试</source>
        <translation>Ошибка проверки устройства. Перезапустите приложение и повторите попытку</translation>
    </message>
    <message>
        <source>服务器错误: HTTP %1</source>
        <translation>Ошибка сервера: HTTP %1</translation>
    </message>
    <message>
        <source>无法连接到 Skarbo AI 服务，请检查服务是否运行</source>
        <translation>Не удалось подключиться к сервису Skarbo AI. Проверьте, что сервис работает</translation>
    </message>
    <message>
        <source>找不到服务器地址</source>
        <translation>Адрес сервера не найден</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Время ожидания запроса истекло</translation>
    </message>
    <message>
        <source>网络错误: %1</source>
        <translation>Ошибка сети: %1</translation>
    </message>
    <message>
        <source>网络错误，设备验证将稍后重试</source>
        <translation>Ошибка сети; проверка устройства будет повторена позже</translation>
    </message>
    <message>
        <source>设备验证失败</source>
        <translation>Ошибка проверки устройства</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Неверные данные снимка. Сделайте снимок заново и повторите попытку</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Ошибка распознавания</translation>
    </message>
    <message>
        <source>表格提取失败</source>
        <translation>Ошибка извлечения таблицы</translation>
    </message>
    <message>
        <source>未能识别到表格，请确保图片中包含清晰的表格</source>
        <translation>Таблица не распознана. Убедитесь, что на изображении есть чёткая таблица</translation>
    </message>
    <message>
        <source>未能识别到公式</source>
        <translation>Формула не распознана</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>请求失败: %1</source>
        <translation>Ошибка запроса: %1</translation>
    </message>
    <message>
        <source>AI 对话出错，请稍后重试</source>
        <translation>Ошибка AI-чата. Повторите попытку позже</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>Сервер закрыл соединение. Повторите попытку позже</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Ошибка SSL-соединения. Проверьте сеть</translation>
    </message>
    <message>
        <source>服务器返回的内容无法识别，请稍后重试</source>
        <translation>Не удалось прочитать ответ сервера. Повторите попытку позже</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>Не удалось прочитать ответ сервера. Повторите попытку позже</translation>
    </message>
</context>
<context>
    <name>StickyNoteWindow</name>
    <message>
        <source>透明度 %1%</source>
        <translation>Непрозрачность %1%</translation>
    </message>
    <message>
        <source>✅ 确认裁剪</source>
        <translation>✅ Применить обрезку</translation>
    </message>
    <message>
        <source>❌ 取消裁剪</source>
        <translation>❌ Отменить обрезку</translation>
    </message>
    <message>
        <source>✏️ 编辑</source>
        <translation>✏️ Изменить</translation>
    </message>
    <message>
        <source>💾 保存</source>
        <translation>💾 Сохранить</translation>
    </message>
    <message>
        <source>📋 复制</source>
        <translation>📋 Копировать</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ Обрезать</translation>
    </message>
    <message>
        <source>🔄 旋转</source>
        <translation>🔄 Повернуть</translation>
    </message>
    <message>
        <source>↩️ 向左旋转 90°</source>
        <translation>↩️ Повернуть влево на 90°</translation>
    </message>
    <message>
        <source>↪️ 向右旋转 90°</source>
        <translation>↪️ Повернуть вправо на 90°</translation>
    </message>
    <message>
        <source>🪞 镜像</source>
        <translation>🪞 Отразить</translation>
    </message>
    <message>
        <source>👁 透明度</source>
        <translation>👁 Непрозрачность</translation>
    </message>
    <message>
        <source>100% (不透明)</source>
        <translation>100% (непрозрачно)</translation>
    </message>
    <message>
        <source>💡 提示: Ctrl+滚轮 微调</source>
        <translation>💡 Совет: Ctrl+колесо — точная настройка</translation>
    </message>
    <message>
        <source>❌ 关闭</source>
        <translation>❌ Закрыть</translation>
    </message>
</context>
<context>
    <name>StreamLineBuffer</name>
    <message>
        <source>回复中的一行超过 %1 MB，已停止接收</source>
        <translation>Строка ответа длиннее %1 МБ; приём остановлен</translation>
    </message>
    <message>
        <source>回复超过 %1 MB，已停止接收</source>
        <translation>Ответ больше %1 МБ; приём остановлен</translation>
    </message>
</context>
<context>
    <name>StylePopover</name>
    <message>
        <source>红</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>品红</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>浅粉</source>
        <translation>Светло-розовый</translation>
    </message>
    <message>
        <source>深灰</source>
        <translation>Тёмно-серый</translation>
    </message>
    <message>
        <source>细</source>
        <translation>Тонкая</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>粗</source>
        <translation>Толстая</translation>
    </message>
    <message>
        <source>马赛克：刷子</source>
        <translation>Мозаика: кисть</translation>
    </message>
    <message>
        <source>马赛克：矩形区域</source>
        <translation>Мозаика: прямоугольник</translation>
    </message>
    <message>
        <source>自定义颜色...</source>
        <translation>Свой цвет...</translation>
    </message>
    <message>
        <source>经典箭头</source>
        <translation>Классическая стрелка</translation>
    </message>
    <message>
        <source>锥形箭头</source>
        <translation>Клиновидная стрелка</translation>
    </message>
    <message>
        <source>带圆圈</source>
        <translation>С кругом</translation>
    </message>
    <message>
        <source>不带圆圈</source>
        <translation>Без круга</translation>
    </message>
    <message>
        <source>不透明</source>
        <translation>Непрозрачный</translation>
    </message>
    <message>
        <source>半透明</source>
        <translation>Полупрозрачный</translation>
    </message>
    <message>
        <source>较透明</source>
        <translation>Прозрачнее</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>TableResultWindow</name>
    <message>
        <source>正在识别表格...</source>
        <translation>Распознавание таблицы...</translation>
    </message>
    <message>
        <source>表格提取结果</source>
        <translation>Результат извлечения таблицы</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Показать область изображения</translation>
    </message>
    <message>
        <source>复制到剪贴板（可完美粘贴到Excel，保留合并单元格）</source>
        <translation>Копировать в буфер обмена (идеально вставляется в Excel, с объединёнными ячейками)</translation>
    </message>
    <message>
        <source>未能识别到表格内容，请确保图片中包含清晰的表格</source>
        <translation>Содержимое таблицы не распознано. Убедитесь, что на изображении есть чёткая таблица</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Ошибка копирования</translation>
    </message>
    <message>
        <source>没有可复制的表格数据</source>
        <translation>Нет данных таблицы для копирования</translation>
    </message>
    <message>
        <source>✓ 已复制!</source>
        <translation>✓ Скопировано!</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Скрыть изображение</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Показать изображение</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Сбросить раскладку</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Копировать выделенное</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Копировать всё</translation>
    </message>
    <message>
        <source>状态码</source>
        <translation>код состояния</translation>
    </message>
    <message>
        <source>服务请求失败，请检查 URL 配置是否正确</source>
        <translation>Ошибка запроса к сервису. Проверьте правильность URL</translation>
    </message>
    <message>
        <source>认证失败，请检查 API Key、Secret Key 或 Token URL 配置</source>
        <translation>Ошибка аутентификации. Проверьте API Key, Secret Key или Token URL</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>ошибка сети</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络或 URL 配置</source>
        <translation>Ошибка подключения к сети. Проверьте сеть или URL</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>время ожидания</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接后重试</source>
        <translation>Время ожидания запроса истекло. Проверьте подключение к сети и повторите попытку</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>сети</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试</source>
        <translation>Ошибка подключения к сети. Проверьте сеть и повторите попытку</translation>
    </message>
    <message>
        <source>表格识别失败</source>
        <translation>Ошибка распознавания таблиц</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
</context>
<context>
    <name>TranslationResultWindow</name>
    <message>
        <source>【识别内容】</source>
        <translation>[Распознанный текст]</translation>
    </message>
    <message>
        <source>【解读结果】</source>
        <translation>[Результат анализа]</translation>
    </message>
    <message>
        <source>解读中</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>%1... (%2字) | %3</source>
        <translation>%1... (%2 симв.) | %3</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>🔧 自定义AI</source>
        <translation>🔧 Свой AI</translation>
    </message>
    <message>
        <source>💻 本地OCR</source>
        <translation>💻 Локальное OCR</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>Дословный</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>Локализованный</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>Вольный</translation>
    </message>
    <message>
        <source>🔧 自定义服务</source>
        <translation>🔧 Свой сервис</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 Локальный сервис OCR</translation>
    </message>
    <message>
        <source>【译文】</source>
        <translation>[Перевод]</translation>
    </message>
    <message>
        <source>%1 | %2</source>
        <translation>%1 | %2</translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Результат перевода</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Результат анализа</translation>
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
        <translation>**Перевод...**</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Перевод...</translation>
    </message>
    <message>
        <source>无法翻译</source>
        <translation>Перевод невозможен</translation>
    </message>
    <message>
        <source>原文为空，请先输入需要翻译的文本</source>
        <translation>Исходный текст пуст. Сначала введите текст для перевода</translation>
    </message>
    <message>
        <source>已复制!</source>
        <translation>Скопировано!</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Копировать выделенное</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Копировать всё</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg *.jpeg)</source>
        <translation>Изображение JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>Изображение WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>Изображение BMP (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>无法保存图片</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>【原文】</source>
        <translation>[Оригинал]</translation>
    </message>
    <message>
        <source>重新翻译</source>
        <translation>Перевести заново</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>Копировать оригинал</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Показать область изображения</translation>
    </message>
    <message>
        <source>显示原文区域</source>
        <translation>Показать область оригинала</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Копировать перевод</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Скрыть изображение</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Показать изображение</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Скрыть панель текста</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Показать панель текста</translation>
    </message>
    <message>
        <source>译 显示译文叠加</source>
        <translation>Пер Показать наложение перевода</translation>
    </message>
    <message>
        <source>💾 保存图片</source>
        <translation>💾 Сохранить изображение</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Сбросить раскладку</translation>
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
        <translation>Дай подробное словарное толкование слова **%2** на языке: %1.

**Требования к выводу: используй Markdown, с чёткой иерархией и аккуратной вёрсткой.**

---

## 📚 Значения

Перечисли основные значения слова, начиная с самых употребительных:
- **Часть речи 1**: толкование
- **Часть речи 2**: толкование (если есть)

## 🔊 Произношение

Укажи транскрипцию (если применимо):
- Британское: /xxx/
- Американское: /xxx/

## 📝 Примеры

Приведи 2-3 естественных примера с переводом:

&gt; 1. Пример  
&gt;    → Перевод

&gt; 2. Пример  
&gt;    → Перевод

## 🔗 Частые сочетания

Перечисли распространённые фразы и устойчивые сочетания:
- **Сочетание 1** — краткое пояснение
- **Сочетание 2** — краткое пояснение

## 📖 Синонимы &amp; антонимы

| Синонимы | Антонимы |
|--------|--------|
| word1  | word1  |
| word2  | word2  |

## 💡 Особенности употребления

Кратко поясни:
- **Стиль**: официальный/неофициальный/разговорный/книжный
- **Обрати внимание**: что легко спутать, особые случаи употребления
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
        <translation>Проанализируй следующий текст:

%1

**Требования к выводу: используй Markdown, начинай с заголовков второго уровня (##), не используй заголовки первого уровня (#).**

Формат вывода:

## 📋 Краткая суть

В одном-двух предложениях опиши, что это, и главную информацию.

## 🔍 Подробности

Короткими пунктами перечисли важные выводы или детали:
- **Пункт 1**: пояснение
- **Пункт 2**: пояснение

## 💡 Рекомендации или итог (если применимо)

Кратко изложи выводы или рекомендуемые действия.
</translation>
    </message>
    <message>
        <source>翻译文本不能为空</source>
        <translation>Текст для перевода не может быть пустым</translation>
    </message>
    <message>
        <source>没有可用的翻译服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>Нет доступного сервиса перевода. Сначала настройте сервис AI в меню трея</translation>
    </message>
    <message>
        <source>正在生成翻译请求...</source>
        <translation>Подготовка запроса на перевод...</translation>
    </message>
    <message>
        <source>分析文本不能为空</source>
        <translation>Текст для анализа не может быть пустым</translation>
    </message>
    <message>
        <source>没有可用的AI服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>Нет доступного сервиса AI. Сначала настройте сервис AI в меню трея</translation>
    </message>
    <message>
        <source>正在生成分析请求...</source>
        <translation>Подготовка запроса на анализ...</translation>
    </message>
    <message>
        <source>没有可用的翻译服务</source>
        <translation>Нет доступного сервиса перевода</translation>
    </message>
    <message>
        <source>正在使用 %1 翻译...</source>
        <translation>Перевод через %1...</translation>
    </message>
    <message>
        <source>没有可用的AI服务</source>
        <translation>Нет доступного сервиса AI</translation>
    </message>
    <message>
        <source>正在使用 %1 解读...</source>
        <translation>Анализ через %1...</translation>
    </message>
    <message>
        <source>API 错误: </source>
        <translation>Ошибка API: </translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络连接</source>
        <translation>В соединении отказано. Проверьте подключение к сети</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>Удалённый узел закрыл соединение</translation>
    </message>
    <message>
        <source>找不到主机，请检查 API 地址</source>
        <translation>Узел не найден. Проверьте адрес API</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Время ожидания запроса истекло</translation>
    </message>
    <message>
        <source>API 认证失败，请检查 API Key 是否正确</source>
        <translation>Ошибка аутентификации API. Проверьте правильность API Key</translation>
    </message>
    <message>
        <source>解析翻译结果失败: </source>
        <translation>Не удалось разобрать результат перевода: </translation>
    </message>
    <message>
        <source>翻译结果为空，请检查 API 配置</source>
        <translation>Результат перевода пуст. Проверьте настройки API</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>Ответ не является корректным JSON-объектом</translation>
    </message>
    <message>
        <source>响应中没有 choices 字段</source>
        <translation>В ответе нет поля choices</translation>
    </message>
    <message>
        <source>choices 数组为空</source>
        <translation>Массив choices пуст</translation>
    </message>
    <message>
        <source>choice 中没有 message 字段</source>
        <translation>В choice нет поля message</translation>
    </message>
    <message>
        <source>API 访问被拒绝，请检查权限或配额</source>
        <translation>Доступ к API запрещён. Проверьте права или квоту</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Слишком много запросов. Повторите попытку позже</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用，请稍后再试</source>
        <translation>Сервис AI временно недоступен. Повторите попытку позже</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络或 API 地址</source>
        <translation>В соединении отказано. Проверьте сеть или адрес API</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>Сервер закрыл соединение. Повторите попытку позже</translation>
    </message>
    <message>
        <source>找不到服务器，请检查 API 地址</source>
        <translation>Сервер не найден. Проверьте адрес API</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接</source>
        <translation>Время ожидания запроса истекло. Проверьте подключение к сети</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Ошибка SSL-соединения. Проверьте сеть</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络</source>
        <translation>Ошибка подключения к сети. Проверьте сеть</translation>
    </message>
    <message>
        <source>API 配额已用完，请检查账户余额</source>
        <translation>Квота API исчерпана. Проверьте баланс счёта</translation>
    </message>
    <message>
        <source>API Key 无效，请检查配置</source>
        <translation>Недействительный API Key. Проверьте настройки</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>Не удалось прочитать ответ сервера. Повторите попытку позже</translation>
    </message>
</context>
<context>
    <name>UnifiedSettingsDialog</name>
    <message>
        <source>设置中心</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>⚙️ 通用设置</source>
        <translation>⚙️ Общие</translation>
    </message>
    <message>
        <source>📸 截图设置</source>
        <translation>📸 Снимки</translation>
    </message>
    <message>
        <source>🎥 录制设置</source>
        <translation>🎥 Запись</translation>
    </message>
    <message>
        <source>⌨️ 快捷键设置</source>
        <translation>⌨️ Горячие клавиши</translation>
    </message>
    <message>
        <source>💾 保存设置</source>
        <translation>💾 Сохранение</translation>
    </message>
    <message>
        <source>🤖 AI 服务配置</source>
        <translation>🤖 Сервисы AI</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>确定要恢复所有快捷键为默认设置吗？

这将重置所有自定义的快捷键组合。</source>
        <translation>Вернуть все горячие клавиши к значениям по умолчанию?

Все ваши сочетания клавиш будут сброшены.</translation>
    </message>
    <message>
        <source>已恢复默认快捷键：

截图：F1
录制：F3（第一次按下选择录制区域，第二次开始录制）
暂停/恢复录制：F4
标注工具：Alt+I 线条、Alt+J 箭头、Alt+O 圆形、Alt+K 矩形，Alt+Esc 退出标注
文字识别：Ctrl+O，提取表格：Ctrl+E，翻译：Ctrl+T，智能解读：Ctrl+I</source>
        <translation>Горячие клавиши по умолчанию восстановлены:

Снимок: F1
Запись: F3 (первое нажатие — выбор области, второе — начало записи)
Пауза/продолжение записи: F4
Аннотации: Alt+I линия, Alt+J стрелка, Alt+O круг, Alt+K прямоугольник, Alt+Esc выход из аннотаций
Распознавание текста: Ctrl+O, извлечь таблицу: Ctrl+E, перевести: Ctrl+T, умный анализ: Ctrl+I</translation>
    </message>
</context>
<context>
    <name>UnopenedAddressBox</name>
    <message>
        <source>无法打开网页</source>
        <translation>Не удалось открыть веб-страницу</translation>
    </message>
    <message>
        <source>没有找到可以打开网页的浏览器。请复制下面的地址，在浏览器中打开：</source>
        <translation>Не найден веб-браузер, чтобы открыть страницу. Скопируйте адрес ниже и откройте его в браузере:</translation>
    </message>
    <message>
        <source>无法打开文件夹</source>
        <translation>Не удалось открыть папку</translation>
    </message>
    <message>
        <source>没有找到可以打开文件夹的文件管理器。文件夹位于：</source>
        <translation>Не найден файловый менеджер, чтобы открыть папку. Папка находится здесь:</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>方法 1 — 解除文件「网络标记」（最简单）</source>
        <translation>Способ 1 — снять с файла «отметку из интернета» (проще всего)</translation>
    </message>
    <message>
        <source>从网上下载的文件会被 Windows 标记为「来自 Internet」，
在限制严格的电脑上会被拦截。解除方法：
① 右键点击下载的 .zip 或 .7z 压缩包
② 选择「属性」→ 勾选底部「解除锁定」
③ 点击「确定」后再解压运行</source>
        <translation>Windows помечает загруженные файлы как «из Интернета»,
и на строго управляемых компьютерах они блокируются. Как снять блокировку:
① Щёлкните правой кнопкой по загруженному архиву .zip или .7z
② Выберите «Свойства» → отметьте внизу «Разблокировать»
③ Нажмите «ОК», затем распакуйте и запустите</translation>
    </message>
    <message>
        <source>方法 2 — 使用安装版（推荐无管理员权限用户）</source>
        <translation>Способ 2 — установочная версия (для пользователей без прав администратора)</translation>
    </message>
    <message>
        <source>安装版（Setup.exe）会将程序安装到用户目录
(%LocalAppData%\Skarbo)，无需管理员权限，
安装后程序视为「已安装软件」，不会被策略拦截。</source>
        <translation>Установщик (Setup.exe) ставит программу в папку пользователя
(%LocalAppData%\Skarbo) без прав администратора;
после установки она считается «установленной программой» и не блокируется политиками.</translation>
    </message>
    <message>
        <source>方法 3 — 联系 IT 管理员将 Skarbo 加入白名单</source>
        <translation>Способ 3 — попросить ИТ-администратора добавить Skarbo в белый список</translation>
    </message>
    <message>
        <source>将以下信息发给 IT 管理员，请求将 Skarbo 加入运行白名单：</source>
        <translation>Отправьте ИТ-администратору следующие сведения и попросите добавить Skarbo в белый список:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копир.</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ Скопировано</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>当前版本：%1</source>
        <translation>Текущая версия: %1</translation>
    </message>
    <message>
        <source>更新内容：</source>
        <translation>Что нового:</translation>
    </message>
    <message>
        <source>下载源</source>
        <translation>Источник загрузки</translation>
    </message>
    <message>
        <source>Gitee（国内推荐）</source>
        <translation>Gitee (рекомендуется в Китае)</translation>
    </message>
    <message>
        <source>便携版</source>
        <translation>Портативная</translation>
    </message>
    <message>
        <source>安装版</source>
        <translation>Установщик</translation>
    </message>
    <message>
        <source>🔗 查看发布页面</source>
        <translation>🔗 Страница выпуска</translation>
    </message>
    <message>
        <source>⚠️  下载后 Windows 提示「无权限」或被安全软件拦截？</source>
        <translation>⚠️  После загрузки Windows пишет «нет прав» или файл блокирует антивирус?</translation>
    </message>
    <message>
        <source>稍后再说</source>
        <translation>Не сейчас</translation>
    </message>
</context>
<context>
    <name>VideoTimelineWidget</name>
    <message>
        <source>删除 %1s~%2s</source>
        <translation>Удалить %1s~%2s</translation>
    </message>
    <message>
        <source>⏳ 加载波形中...</source>
        <translation>⏳ Загрузка волны...</translation>
    </message>
    <message>
        <source>🔇 无音频</source>
        <translation>🔇 Нет звука</translation>
    </message>
</context>
<context>
    <name>VideoTrimDialog</name>
    <message>
        <source>编辑音视频</source>
        <translation>Правка аудио и видео</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>无法启动 FFmpeg</source>
        <translation>Не удалось запустить FFmpeg</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>保存压缩视频</source>
        <translation>Сохранить сжатое видео</translation>
    </message>
    <message>
        <source>视频文件</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <source>正在初始化压缩...</source>
        <translation>Подготовка сжатия...</translation>
    </message>
    <message>
        <source>压缩视频</source>
        <translation>Сжатие видео</translation>
    </message>
    <message>
        <source>正在压缩视频... %1%
已处理: %2 / %3</source>
        <translation>Сжатие видео... %1%
Обработано: %2 / %3</translation>
    </message>
    <message>
        <source>压缩失败</source>
        <translation>Ошибка сжатия</translation>
    </message>
    <message>
        <source>✅ 视频压缩完成！

原始大小: %1 MB
压缩后: %2 MB
压缩率: %3%</source>
        <translation>✅ Видео сжато!

Исходный размер: %1 МБ
После сжатия: %2 МБ
Степень сжатия: %3%</translation>
    </message>
    <message>
        <source>💡 提示：GIF 文件较大，建议降低帧率和分辨率。推荐用于短视频（&lt;10秒）。</source>
        <translation>💡 Совет: файлы GIF большие; снизьте частоту кадров и разрешение. Лучше для коротких роликов (&lt;10 с).</translation>
    </message>
    <message>
        <source>💡 提示：MP4 格式兼容性最好，适合在各种设备和平台播放。</source>
        <translation>💡 Совет: MP4 — самый совместимый формат, воспроизводится на любых устройствах и платформах.</translation>
    </message>
    <message>
        <source>💡 提示：AVI 格式文件较大，但保持无损质量，适合后期编辑。</source>
        <translation>💡 Совет: файлы AVI большие, но без потерь — удобно для дальнейшего монтажа.</translation>
    </message>
    <message>
        <source>💡 提示：MOV 格式是 Apple 的 QuickTime 格式，适合在 Mac 系统使用。</source>
        <translation>💡 Совет: MOV — формат QuickTime от Apple, удобен на Mac.</translation>
    </message>
    <message>
        <source>💡 提示：WebM 格式专为网页优化，文件小，适合在线播放。</source>
        <translation>💡 Совет: WebM оптимизирован для веба: маленькие файлы, удобно для онлайн-просмотра.</translation>
    </message>
    <message>
        <source>💡 提示：MP3 是最通用的音频格式，兼容几乎所有设备和播放器。</source>
        <translation>💡 Совет: MP3 — самый универсальный аудиоформат, работает почти на всех устройствах и плеерах.</translation>
    </message>
    <message>
        <source>💡 提示：WAV 是无损格式，音质完美但文件较大，适合专业编辑。</source>
        <translation>💡 Совет: WAV — без потерь: идеальный звук, но большие файлы; для профессиональной правки.</translation>
    </message>
    <message>
        <source>💡 提示：FLAC 是无损压缩格式，音质完美，文件比 WAV 小约 50%。</source>
        <translation>💡 Совет: FLAC — сжатие без потерь: идеальный звук, файлы примерно на 50% меньше WAV.</translation>
    </message>
    <message>
        <source>💡 提示：AAC 音质优于 MP3，是 Apple 设备的默认格式。</source>
        <translation>💡 Совет: AAC звучит лучше MP3 и используется по умолчанию на устройствах Apple.</translation>
    </message>
    <message>
        <source>💡 提示：OGG 是开源格式，常用于游戏和网页音频。</source>
        <translation>💡 Совет: OGG — открытый формат, часто используется в играх и веб-аудио.</translation>
    </message>
    <message>
        <source>正在转换为 %1 格式...</source>
        <translation>Преобразование в %1...</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Преобразование формата</translation>
    </message>
    <message>
        <source>正在生成 GIF 调色板...</source>
        <translation>Создание палитры GIF...</translation>
    </message>
    <message>
        <source>生成调色板失败！</source>
        <translation>Не удалось создать палитру!</translation>
    </message>
    <message>
        <source>正在生成 GIF 动图...</source>
        <translation>Создание анимации GIF...</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>格式转换失败！

可能原因：
1. FFmpeg 不支持该格式
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>Ошибка преобразования формата!

Возможные причины:
1. FFmpeg не поддерживает формат
2. Файл повреждён
3. Недостаточно места на диске</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>🎉 %1 转换完成！</source>
        <translation>🎉 Преобразование в %1 завершено!</translation>
    </message>
    <message>
        <source>文件已保存到：
%1

文件大小：%2 MB</source>
        <translation>Файл сохранён в:
%1

Размер файла: %2 МБ</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>未检测到麦克风设备</source>
        <translation>Микрофон не найден</translation>
    </message>
    <message>
        <source>状态: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</source>
        <translation>Состояние: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</translation>
    </message>
    <message>
        <source>配音失败</source>
        <translation>Ошибка озвучки</translation>
    </message>
    <message>
        <source>未检测到麦克风设备！</source>
        <translation>Микрофон не найден!</translation>
    </message>
    <message>
        <source>麦克风设备不可用！</source>
        <translation>Микрофон недоступен!</translation>
    </message>
    <message>
        <source>请选择麦克风设备！</source>
        <translation>Выберите микрофон!</translation>
    </message>
    <message>
        <source>无法启动麦克风录制进程（FFmpeg pulse）。
请检查设备名称是否可被 FFmpeg 识别。</source>
        <translation>Не удалось запустить запись с микрофона (FFmpeg pulse).
Проверьте, что FFmpeg распознаёт имя устройства.</translation>
    </message>
    <message>
        <source>录制中...</source>
        <translation>Запись...</translation>
    </message>
    <message>
        <source>合成中...</source>
        <translation>Сведение...</translation>
    </message>
    <message>
        <source>录音文件未生成！</source>
        <translation>Файл записи голоса не создан!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>保存配音视频</source>
        <translation>Сохранить видео с озвучкой</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>正在合成音频与视频...</source>
        <translation>Сведение звука и видео...</translation>
    </message>
    <message>
        <source>合成配音</source>
        <translation>Сведение озвучки</translation>
    </message>
    <message>
        <source>合成失败</source>
        <translation>Ошибка сведения</translation>
    </message>
    <message>
        <source>音频合成失败！
退出码: %1

错误信息:
%2</source>
        <translation>Ошибка сведения звука!
Код выхода: %1

Сообщение об ошибке:
%2</translation>
    </message>
    <message>
        <source>配音完成 ✓</source>
        <translation>Озвучка готова ✓</translation>
    </message>
    <message>
        <source>配音完成</source>
        <translation>Озвучка готова</translation>
    </message>
    <message>
        <source>配音视频已成功保存！</source>
        <translation>Видео с озвучкой сохранено!</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ Обрезать</translation>
    </message>
    <message>
        <source>🗜️ 压缩</source>
        <translation>🗜️ Сжатие</translation>
    </message>
    <message>
        <source>⚡ 变速</source>
        <translation>⚡ Скорость</translation>
    </message>
    <message>
        <source>🔄 格式转换</source>
        <translation>🔄 Формат</translation>
    </message>
    <message>
        <source>🎙️ 配音</source>
        <translation>🎙️ Озвучка</translation>
    </message>
    <message>
        <source>🔪 音频切分</source>
        <translation>🔪 Нарезка аудио</translation>
    </message>
    <message>
        <source> 裁剪...</source>
        <translation> Обрезать...</translation>
    </message>
    <message>
        <source>🎬

移动鼠标到时间轴查看视频帧 </source>
        <translation>🎬

Наведите мышь на шкалу времени, чтобы увидеть кадры </translation>
    </message>
    <message>
        <source>播放器错误</source>
        <translation>Ошибка проигрывателя</translation>
    </message>
    <message>
        <source>播放器错误: %1
%2</source>
        <translation>Ошибка проигрывателя: %1
%2</translation>
    </message>
    <message>
        <source>当前时间: 00:00.0</source>
        <translation>Текущее время: 00:00.0</translation>
    </message>
    <message>
        <source>✂️ 删除中间段</source>
        <translation>✂️ Удаление фрагментов</translation>
    </message>
    <message>
        <source>➕ 添加</source>
        <translation>➕ Добавить</translation>
    </message>
    <message>
        <source>➖ 移除</source>
        <translation>➖ Убрать</translation>
    </message>
    <message>
        <source>🗑️ 清空</source>
        <translation>🗑️ Очистить</translation>
    </message>
    <message>
        <source> 播放选区</source>
        <translation> Просмотр</translation>
    </message>
    <message>
        <source> 导出裁剪视频</source>
        <translation> Сохранить</translation>
    </message>
    <message>
        <source>压缩设置</source>
        <translation>Настройки сжатия</translation>
    </message>
    <message>
        <source>高质量 (CRF 23, 体积约压缩30%)</source>
        <translation>Высокое качество (CRF 23, примерно на 30% меньше)</translation>
    </message>
    <message>
        <source>均衡质量 (CRF 28, 体积约压缩50%)</source>
        <translation>Баланс (CRF 28, примерно на 50% меньше)</translation>
    </message>
    <message>
        <source>高压缩 (CRF 32, 体积约压缩70%)</source>
        <translation>Сильное сжатие (CRF 32, примерно на 70% меньше)</translation>
    </message>
    <message>
        <source>压缩质量:</source>
        <translation>Качество сжатия:</translation>
    </message>
    <message>
        <source>保持原分辨率</source>
        <translation>Исходное разрешение</translation>
    </message>
    <message>
        <source>输出分辨率:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>MP4 (推荐)</source>
        <translation>MP4 (рекомендуется)</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Формат вывода:</translation>
    </message>
    <message>
        <source> 导出压缩视频</source>
        <translation> Экспорт видео</translation>
    </message>
    <message>
        <source>变速设置</source>
        <translation>Настройки скорости</translation>
    </message>
    <message>
        <source>🐌 0.5倍速（慢速）</source>
        <translation>🐌 Скорость 0.5x (медленно)</translation>
    </message>
    <message>
        <source>🐢 0.75倍速</source>
        <translation>🐢 Скорость 0.75x</translation>
    </message>
    <message>
        <source>▶️ 1.0倍速（正常）</source>
        <translation>▶️ Скорость 1.0x (обычная)</translation>
    </message>
    <message>
        <source>🐇 1.5倍速</source>
        <translation>🐇 Скорость 1.5x</translation>
    </message>
    <message>
        <source>🚀 2.0倍速（快速）</source>
        <translation>🚀 Скорость 2.0x (быстро)</translation>
    </message>
    <message>
        <source>⚡ 3.0倍速（极速）</source>
        <translation>⚡ Скорость 3.0x (очень быстро)</translation>
    </message>
    <message>
        <source>播放速度:</source>
        <translation>Скорость воспроизведения:</translation>
    </message>
    <message>
        <source>💡 提示：
• 0.5倍速：视频/GIF时长变为原来的2倍（慢动作）
• 2.0倍速：视频/GIF时长变为原来的0.5倍（快进）
• 3.0倍速：视频/GIF时长变为原来的1/3（极速快进）
• 视频音频音调会保持不变
• 支持 MP4/AVI/MOV/GIF 等格式</source>
        <translation>💡 Советы:
• 0.5x: видео/GIF станет вдвое длиннее (замедление)
• 2.0x: видео/GIF станет вдвое короче (ускорение)
• 3.0x: видео/GIF станет втрое короче (сильное ускорение)
• Высота тона звука не меняется
• Поддерживаются MP4/AVI/MOV/GIF и другие форматы</translation>
    </message>
    <message>
        <source> 导出变速视频</source>
        <translation> Экспорт видео</translation>
    </message>
    <message>
        <source>🎬 目标格式</source>
        <translation>🎬 Целевой формат</translation>
    </message>
    <message>
        <source>📹 MP4 (H.264)</source>
        <translation>📹 MP4 (H.264)</translation>
    </message>
    <message>
        <source>🎞️ AVI (无损)</source>
        <translation>🎞️ AVI (без потерь)</translation>
    </message>
    <message>
        <source>🎬 MOV (QuickTime)</source>
        <translation>🎬 MOV (QuickTime)</translation>
    </message>
    <message>
        <source>🎨 GIF 动图</source>
        <translation>🎨 Анимация GIF</translation>
    </message>
    <message>
        <source>🎥 WebM (Web)</source>
        <translation>🎥 WebM (веб)</translation>
    </message>
    <message>
        <source>🎵 MP3 (通用)</source>
        <translation>🎵 MP3 (универсальный)</translation>
    </message>
    <message>
        <source>🎼 WAV (无损)</source>
        <translation>🎼 WAV (без потерь)</translation>
    </message>
    <message>
        <source>🎧 FLAC (无损压缩)</source>
        <translation>🎧 FLAC (сжатие без потерь)</translation>
    </message>
    <message>
        <source>🔊 AAC (高质量)</source>
        <translation>🔊 AAC (высокое качество)</translation>
    </message>
    <message>
        <source>🎶 OGG (开源)</source>
        <translation>🎶 OGG (открытый)</translation>
    </message>
    <message>
        <source>转换为:</source>
        <translation>Преобразовать в:</translation>
    </message>
    <message>
        <source>🎨 GIF 设置</source>
        <translation>🎨 Настройки GIF</translation>
    </message>
    <message>
        <source>10 FPS (小文件)</source>
        <translation>10 FPS (маленький файл)</translation>
    </message>
    <message>
        <source>15 FPS (推荐)</source>
        <translation>15 FPS (рекомендуется)</translation>
    </message>
    <message>
        <source>20 FPS (流畅)</source>
        <translation>20 FPS (плавно)</translation>
    </message>
    <message>
        <source>30 FPS (高质量)</source>
        <translation>30 FPS (высокое качество)</translation>
    </message>
    <message>
        <source>帧率:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>💡 提示：转换为 MP4 格式兼容性最好，GIF 适合制作动图分享。</source>
        <translation>💡 Совет: MP4 — самый совместимый формат; GIF удобен для анимаций.</translation>
    </message>
    <message>
        <source> 导出转换文件</source>
        <translation> Экспорт</translation>
    </message>
    <message>
        <source>✂️ 切分设置</source>
        <translation>✂️ Настройки нарезки</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Свой...</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> с</translation>
    </message>
    <message>
        <source>每段时长:</source>
        <translation>Длина фрагмента:</translation>
    </message>
    <message>
        <source>保持原格式</source>
        <translation>Исходный формат</translation>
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
        <translation>💡 Советы:
• Аудио нарезается на файлы фиксированной длины
• Последний фрагмент может быть короче
• Файлы сохраняются во вложенную папку рядом с исходным файлом
• Поддерживаются MP3/WAV/FLAC/AAC/OGG/M4A и другие форматы</translation>
    </message>
    <message>
        <source> 开始切分</source>
        <translation> Нарезать</translation>
    </message>
    <message>
        <source>📹 视频预览</source>
        <translation>📹 Предпросмотр видео</translation>
    </message>
    <message>
        <source>⚙️ 配音设置</source>
        <translation>⚙️ Настройки озвучки</translation>
    </message>
    <message>
        <source>🎤 录音设备:</source>
        <translation>🎤 Микрофон:</translation>
    </message>
    <message>
        <source>🔊 监控:</source>
        <translation>🔊 Слушать:</translation>
    </message>
    <message>
        <source>⚙️ 模式:</source>
        <translation>⚙️ Режим:</translation>
    </message>
    <message>
        <source>替换原声</source>
        <translation>Заменить исходный звук</translation>
    </message>
    <message>
        <source>只保留新录音，删除视频原有声音</source>
        <translation>Оставить только новую запись, удалить исходный звук видео</translation>
    </message>
    <message>
        <source>混合原声</source>
        <translation>Смешать с исходным звуком</translation>
    </message>
    <message>
        <source>保留原声 + 新录音混合</source>
        <translation>Исходный звук + новая запись</translation>
    </message>
    <message>
        <source>📊 音量:</source>
        <translation>📊 Уровни:</translation>
    </message>
    <message>
        <source>原声</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>🔇 选项:</source>
        <translation>🔇 Опции:</translation>
    </message>
    <message>
        <source>配音时静音播放（防回音）</source>
        <translation>Без звука при озвучке (против эха)</translation>
    </message>
    <message>
        <source>勾选后配音时视频静音播放，避免麦克风录到扬声器声音导致回音</source>
        <translation>Если отмечено, при озвучке видео воспроизводится без звука, чтобы микрофон не записывал динамики и не было эха</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; 就绪</source>
        <translation>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; Готово</translation>
    </message>
    <message>
        <source> 停止</source>
        <translation> Стоп</translation>
    </message>
    <message>
        <source> 开始配音</source>
        <translation> Озвучить</translation>
    </message>
    <message>
        <source>视频从头播放，同时录制麦克风
播放结束自动合成，或点击[停止]提前结束</source>
        <translation>Видео воспроизводится с начала, одновременно идёт запись с микрофона
По окончании всё сводится автоматически, или нажмите [Стоп], чтобы закончить раньше</translation>
    </message>
    <message>
        <source>输出文件不能是正在编辑的源文件，请另选文件名。</source>
        <translation>Выходной файл не может совпадать с редактируемым исходным файлом. Выберите другое имя.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>所选范围太短，至少 0.5 秒</source>
        <translation>Выбранный диапазон слишком короткий; нужно не меньше 0,5 секунды</translation>
    </message>
    <message>
        <source> 停止播放</source>
        <translation> Стоп</translation>
    </message>
    <message>
        <source>✂️ 编辑视频</source>
        <translation>✂️ Правка видео</translation>
    </message>
    <message>
        <source>提取失败</source>
        <translation>Ошибка извлечения</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>未生成</source>
        <translation>Не создано</translation>
    </message>
    <message>
        <source>当前是正常速度（1.0倍速），无需变速处理</source>
        <translation>Скорость уже обычная (1.0x); менять нечего</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>保存变速GIF</source>
        <translation>Сохранить GIF с новой скоростью</translation>
    </message>
    <message>
        <source>GIF动图</source>
        <translation>Анимация GIF</translation>
    </message>
    <message>
        <source>保存变速视频</source>
        <translation>Сохранить видео с новой скоростью</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2...</source>
        <translation>Обработка (%2) со скоростью %1x...</translation>
    </message>
    <message>
        <source>变速处理</source>
        <translation>Изменение скорости</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2... %3%
已处理: %4 / %5</source>
        <translation>Обработка (%2) со скоростью %1x... %3%
Обработано: %4 / %5</translation>
    </message>
    <message>
        <source>变速处理失败</source>
        <translation>Ошибка изменения скорости</translation>
    </message>
    <message>
        <source>✅ %1变速完成！

原始时长: %2
新时长: %3
播放速度: %4倍
文件大小: %5 MB</source>
        <translation>✅ Скорость (%1) изменена!

Исходная длительность: %2
Новая длительность: %3
Скорость воспроизведения: %4x
Размер файла: %5 МБ</translation>
    </message>
    <message>
        <source>⚠️ 无法计算：请先加载音频文件</source>
        <translation>⚠️ Невозможно рассчитать: сначала загрузите аудиофайл</translation>
    </message>
    <message>
        <source>📊 预览信息：
• 音频总时长：%1
• 每段时长：%2 秒
• 将生成：%3 个文件
• 文件名：%4_001.%5 ~ %4_%6.%5
• 最后片段：%7 秒</source>
        <translation>📊 Предварительно:
• Общая длительность аудио: %1
• Длина фрагмента: %2 с
• Будет создано файлов: %3
• Имена файлов: %4_001.%5 ~ %4_%6.%5
• Последний фрагмент: %7 с</translation>
    </message>
    <message>
        <source>无法获取音频时长，请检查文件是否有效！</source>
        <translation>Не удалось определить длительность аудио. Проверьте, что файл исправен!</translation>
    </message>
    <message>
        <source>正在切分音频...
将生成 %1 个文件</source>
        <translation>Нарезка аудио...
Будет создано файлов: %1</translation>
    </message>
    <message>
        <source>音频切分</source>
        <translation>Нарезка аудио</translation>
    </message>
    <message>
        <source>切分失败</source>
        <translation>Ошибка нарезки</translation>
    </message>
    <message>
        <source>音频切分失败！

可能原因：
1. 音频格式不支持
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>Ошибка нарезки аудио!

Возможные причины:
1. Формат аудио не поддерживается
2. Файл повреждён
3. Недостаточно места на диске</translation>
    </message>
    <message>
        <source>切分完成</source>
        <translation>Нарезка завершена</translation>
    </message>
    <message>
        <source>🎉 音频切分完成！</source>
        <translation>🎉 Нарезка аудио завершена!</translation>
    </message>
    <message>
        <source>已生成 %1 个文件
保存位置：%2</source>
        <translation>Создано файлов: %1
Путь: %2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>裁剪后的视频太短（至少需要0.5秒）</source>
        <translation>Обрезанное видео слишком короткое (нужно не меньше 0,5 секунды)</translation>
    </message>
    <message>
        <source>保存为...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>保存超时</source>
        <translation>Время сохранения истекло</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>删除段覆盖了整个视频！没有内容可以保留。</source>
        <translation>Удаляемые фрагменты охватывают всё видео! Ничего не останется.</translation>
    </message>
    <message>
        <source>保留的视频太短（至少需要0.5秒）</source>
        <translation>Оставшееся видео слишком короткое (нужно не меньше 0,5 секунды)</translation>
    </message>
    <message>
        <source>正在裁剪视频... %1%</source>
        <translation>Обрезка видео... %1%</translation>
    </message>
    <message>
        <source>正在提取视频片段...</source>
        <translation>Извлечение фрагментов видео...</translation>
    </message>
    <message>
        <source>正在提取片段 %1/%2...</source>
        <translation>Извлечение фрагмента %1/%2...</translation>
    </message>
    <message>
        <source>提取片段 %1 失败</source>
        <translation>Не удалось извлечь фрагмент %1</translation>
    </message>
    <message>
        <source>正在合并片段...</source>
        <translation>Объединение фрагментов...</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>Не удалось создать временный файл</translation>
    </message>
    <message>
        <source>合并视频失败</source>
        <translation>Не удалось объединить видео</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>✅ 已保存裁剪</source>
        <translation>✅ Обрезанное видео сохранено</translation>
    </message>
    <message>
        <source>无效范围</source>
        <translation>Неверный диапазон</translation>
    </message>
    <message>
        <source>开始时间必须小于结束时间！
请在时间轴上选择要删除的片段。</source>
        <translation>Время начала должно быть меньше времени конца!
Выберите на шкале времени фрагмент для удаления.</translation>
    </message>
    <message>
        <source>范围太小</source>
        <translation>Слишком короткий диапазон</translation>
    </message>
    <message>
        <source>删除片段至少需要 0.1 秒！</source>
        <translation>Удаляемый фрагмент должен быть не короче 0,1 секунды!</translation>
    </message>
    <message>
        <source>范围重叠</source>
        <translation>Диапазоны пересекаются</translation>
    </message>
    <message>
        <source>新的删除片段与已有片段重叠！
请选择不重叠的时间范围。</source>
        <translation>Новый удаляемый фрагмент пересекается с уже добавленным!
Выберите непересекающийся диапазон.</translation>
    </message>
    <message>
        <source>删除 %1 - %2 (时长: %3)</source>
        <translation>Удалить %1 - %2 (длительность: %3)</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Подтверждение очистки</translation>
    </message>
    <message>
        <source>确定要清空所有删除片段吗？</source>
        <translation>Очистить все удаляемые фрагменты?</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Ошибка предпросмотра</translation>
    </message>
    <message>
        <source>无法生成该段预览片段</source>
        <translation>Не удалось создать предпросмотр этого фрагмента</translation>
    </message>
    <message>
        <source>当前时间: </source>
        <translation>Текущее время: </translation>
    </message>
</context>
</TS>
