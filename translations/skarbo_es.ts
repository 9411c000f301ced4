<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AIDialogWindow</name>
    <message>
        <source>AI 对话</source>
        <translation>Chat con IA</translation>
    </message>
    <message>
        <source>🤖 选择AI模型:</source>
        <translation>🤖 Modelo de IA:</translation>
    </message>
    <message>
        <source>选择要使用的AI模型</source>
        <translation>Elegir el modelo de IA que se usará</translation>
    </message>
    <message>
        <source>🗑️ 新对话</source>
        <translation>🗑️ Nueva conversación</translation>
    </message>
    <message>
        <source>清除对话历史，开始新的对话</source>
        <translation>Borrar el historial y empezar una nueva conversación</translation>
    </message>
    <message>
        <source>截图后，输入问题开始对话...</source>
        <translation>Tras una captura, escriba una pregunta para empezar...</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>📋 模板:</source>
        <translation>📋 Plantilla:</translation>
    </message>
    <message>
        <source>请输入您的问题...
Enter 发送，Shift+Enter 换行</source>
        <translation>Escriba su pregunta...
Intro para enviar, Mayús+Intro para nueva línea</translation>
    </message>
    <message>
        <source>📤 发送</source>
        <translation>📤 Enviar</translation>
    </message>
    <message>
        <source>⏹ 停止</source>
        <translation>⏹ Detener</translation>
    </message>
    <message>
        <source>🔄 清空</source>
        <translation>🔄 Vaciar</translation>
    </message>
    <message>
        <source>💡 深度思考</source>
        <translation>💡 Razonamiento profundo</translation>
    </message>
    <message>
        <source>开启后AI会先进行推理思考再回答，适合复杂问题（会消耗更多时间和Token）</source>
        <translation>La IA razona antes de responder; útil para preguntas complejas (más tiempo y tokens)</translation>
    </message>
    <message>
        <source>Skarbo AI - 视觉模型</source>
        <translation>Skarbo AI - modelo de visión</translation>
    </message>
    <message>
        <source>Skarbo AI（支持图片识别）</source>
        <translation>Skarbo AI (reconoce imágenes)</translation>
    </message>
    <message>
        <source>Skarbo AI - 语言模型</source>
        <translation>Skarbo AI - modelo de lenguaje</translation>
    </message>
    <message>
        <source>Skarbo AI（仅文本，自动识别文字）</source>
        <translation>Skarbo AI (solo texto, reconocimiento automático del texto)</translation>
    </message>
    <message>
        <source>⚠️ 请配置支持图片识别的AI模型</source>
        <translation>⚠️ Configure un modelo de IA que reconozca imágenes</translation>
    </message>
    <message>
        <source>📷 当前截图：</source>
        <translation>📷 Captura actual:</translation>
    </message>
    <message>
        <source>输入问题后发送，开始与 AI 对话</source>
        <translation>Escriba una pregunta y envíela para conversar con la IA</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请输入问题！</source>
        <translation>¡Escriba una pregunta!</translation>
    </message>
    <message>
        <source>正在处理中，请稍候...</source>
        <translation>Procesando, espere...</translation>
    </message>
    <message>
        <source>对话已被其他 AI 请求中断，请重新发送</source>
        <translation>Otra solicitud de IA interrumpió la conversación; vuelva a enviar el mensaje</translation>
    </message>
    <message>
        <source>⏹ 已停止生成（内容未保存到对话历史）</source>
        <translation>⏹ Generación detenida (contenido no guardado en el historial)</translation>
    </message>
    <message>
        <source>没有内容可复制</source>
        <translation>No hay nada que copiar</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copiar selección</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Copiar todo</translation>
    </message>
    <message>
        <source>请求速率超限</source>
        <translation>Límite de solicitudes superado</translation>
    </message>
    <message>
        <source>请稍后再试</source>
        <translation>Inténtelo más tarde</translation>
    </message>
    <message>
        <source>API 配额已用完</source>
        <translation>Cuota de la API agotada</translation>
    </message>
    <message>
        <source>请检查账户余额或升级套餐</source>
        <translation>Compruebe el saldo de la cuenta o mejore su plan</translation>
    </message>
    <message>
        <source>API Key 无效</source>
        <translation>Clave API no válida</translation>
    </message>
    <message>
        <source>请检查 API Key 是否正确</source>
        <translation>Compruebe que la clave API sea correcta</translation>
    </message>
    <message>
        <source>API 认证失败</source>
        <translation>Error de autenticación de la API</translation>
    </message>
    <message>
        <source>API 返回了错误</source>
        <translation>La API devolvió un error</translation>
    </message>
    <message>
        <source>请检查配置或稍后再试</source>
        <translation>Revise la configuración o inténtelo más tarde</translation>
    </message>
    <message>
        <source>API 访问被拒绝</source>
        <translation>Acceso a la API denegado</translation>
    </message>
    <message>
        <source>请检查 API Key 权限或账户配额</source>
        <translation>Compruebe los permisos de la clave API o la cuota de la cuenta</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Demasiadas solicitudes</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用</source>
        <translation>Servicio de IA no disponible temporalmente</translation>
    </message>
    <message>
        <source>服务器出现问题，请稍后再试</source>
        <translation>Error en el servidor, inténtelo más tarde</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>请检查网络或 API 地址是否正确</source>
        <translation>Compruebe la red o la dirección de la API</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>El servidor cerró la conexión</translation>
    </message>
    <message>
        <source>找不到服务器</source>
        <translation>Servidor no encontrado</translation>
    </message>
    <message>
        <source>请检查 Base URL 是否正确</source>
        <translation>Compruebe que la Base URL sea correcta</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>请检查网络连接</source>
        <translation>Compruebe la conexión de red</translation>
    </message>
    <message>
        <source>SSL 连接失败</source>
        <translation>Error de conexión SSL</translation>
    </message>
    <message>
        <source>请检查网络环境或证书</source>
        <translation>Compruebe la red o los certificados</translation>
    </message>
    <message>
        <source>服务器返回错误 (HTTP %1)</source>
        <translation>Error del servidor (HTTP %1)</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Error de conexión de red</translation>
    </message>
    <message>
        <source>AI 没有返回内容</source>
        <translation>La IA no devolvió contenido</translation>
    </message>
    <message>
        <source>请检查模型配置或稍后再试</source>
        <translation>Revise la configuración del modelo o inténtelo más tarde</translation>
    </message>
    <message>
        <source>选择常用提示词模板...</source>
        <translation>Elegir una plantilla de indicación...</translation>
    </message>
    <message>
        <source>请先输入内容再保存为模板</source>
        <translation>Escriba primero un texto para guardarlo como plantilla</translation>
    </message>
    <message>
        <source>暂无已保存的模板</source>
        <translation>No hay plantillas guardadas</translation>
    </message>
    <message>
        <source>管理提示词模板</source>
        <translation>Gestionar plantillas de indicación</translation>
    </message>
    <message>
        <source>📋 共有 %1 个模板（勾选要删除的项）：</source>
        <translation>📋 %1 plantillas (marque las que desea eliminar):</translation>
    </message>
    <message>
        <source>✓ 全选</source>
        <translation>✓ Todo</translation>
    </message>
    <message>
        <source>⇄ 反选</source>
        <translation>⇄ Invertir selección</translation>
    </message>
    <message>
        <source>🗑️ 删除选中</source>
        <translation>🗑️ Eliminar selección</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>请先勾选要删除的模板</source>
        <translation>Marque primero las plantillas que desea eliminar</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>确定要删除 %1 个模板吗？</source>
        <translation>¿Eliminar %1 plantillas?</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>No se pudo leer la respuesta del servidor</translation>
    </message>
    <message>
        <source>请检查 Base URL 或稍后再试</source>
        <translation>Compruebe la Base URL o inténtelo más tarde</translation>
    </message>
</context>
<context>
    <name>AIServiceRefusal</name>
    <message>
        <source>翻译功能需要 AI 服务。</source>
        <translation>La traducción necesita un servicio de IA.</translation>
    </message>
    <message>
        <source>智能解读功能需要 AI 服务。</source>
        <translation>El análisis inteligente necesita un servicio de IA.</translation>
    </message>
    <message>
        <source>表格识别功能需要 AI 服务。</source>
        <translation>El reconocimiento de tablas necesita un servicio de IA.</translation>
    </message>
    <message>
        <source>AI 对话功能需要支持图片识别的 AI 服务。</source>
        <translation>El chat con IA necesita un servicio de IA que pueda leer imágenes.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能需要 Skarbo AI 服务，此版本没有配置该服务的地址，无法使用。</source>
        <translation>El reconocimiento de fórmulas LaTeX necesita el servicio Skarbo AI, y esta versión no tiene configurada su dirección, así que no se puede usar.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能仅支持 Skarbo AI 服务。</source>
        <translation>El reconocimiento de fórmulas LaTeX solo funciona con el servicio Skarbo AI.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>En «Configuración de servicios de IA», marque «Skarbo AI», o marque «Servicio de IA personalizado» y añada su propio servicio de modelo de lenguaje (una Base URL compatible con OpenAI y una clave API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>En «Configuración de servicios de IA», marque «Servicio de IA personalizado» y añada su propio servicio de modelo de lenguaje (una Base URL compatible con OpenAI y una clave API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>En «Configuración de servicios de IA», marque «Skarbo AI», o marque «Servicio de IA personalizado» y añada un servicio de modelo de lenguaje que pueda leer imágenes (una Base URL compatible con OpenAI y una clave API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>En «Configuración de servicios de IA», marque «Servicio de IA personalizado» y añada un servicio de modelo de lenguaje que pueda leer imágenes (una Base URL compatible con OpenAI y una clave API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并启用百度表格识别（填写 API Key 和 Secret Key）。</source>
        <translation>En «Configuración de servicios de IA», marque «Skarbo AI», o marque «Servicio de IA personalizado» y active el reconocimiento de tablas de Baidu (con su clave API y su clave secreta).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，启用百度表格识别并填写 API Key 和 Secret Key。</source>
        <translation>En «Configuración de servicios de IA», marque «Servicio de IA personalizado», active el reconocimiento de tablas de Baidu e introduzca su clave API y su clave secreta.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」。</source>
        <translation>En «Configuración de servicios de IA», marque «Skarbo AI».</translation>
    </message>
    <message>
        <source>需要配置AI模型</source>
        <translation>Se necesita un modelo de IA</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Función no disponible</translation>
    </message>
    <message>
        <source>翻译服务不可用</source>
        <translation>Servicio de traducción no disponible</translation>
    </message>
    <message>
        <source>没有配置可用的翻译服务！</source>
        <translation>¡No hay ningún servicio de traducción utilizable configurado!</translation>
    </message>
    <message>
        <source>服务未配置</source>
        <translation>Servicio no configurado</translation>
    </message>
    <message>
        <source>表格识别服务未配置或未启用。</source>
        <translation>El servicio de reconocimiento de tablas no está configurado o no está activado.</translation>
    </message>
    <message>
        <source>AI服务不可用</source>
        <translation>Servicio de IA no disponible</translation>
    </message>
    <message>
        <source>没有配置可用的AI服务！</source>
        <translation>¡No hay ningún servicio de IA utilizable configurado!</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR no disponible</translation>
    </message>
    <message>
        <source>请先在 AI 服务设置中启用 OCR 服务</source>
        <translation>Active primero un servicio OCR en la configuración de servicios de IA</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR no disponible</translation>
    </message>
    <message>
        <source>翻译功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>La traducción necesita reconocer primero el texto de la captura
Descargue primero los modelos OCR o configure un servicio en la nube.</translation>
    </message>
    <message>
        <source>智能解读功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>El análisis inteligente necesita reconocer primero el texto de la captura
Descargue primero los modelos OCR o configure un servicio en la nube.</translation>
    </message>
    <message>
        <source>打开 AI 服务配置</source>
        <translation>Abrir la configuración de servicios de IA</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsDialog</name>
    <message>
        <source>使用说明</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>AI 服务配置</source>
        <translation>Configuración de servicios de IA</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>目标语言:</source>
        <translation>Idioma de destino:</translation>
    </message>
    <message>
        <source>风格:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>保持格式</source>
        <translation>Conservar el formato</translation>
    </message>
    <message>
        <source>尽可能保留原文的换行、段落和排版格式</source>
        <translation>Conservar en lo posible los saltos de línea, párrafos y el formato del original</translation>
    </message>
    <message>
        <source>翻译模式:</source>
        <translation>Modo de traducción:</translation>
    </message>
    <message>
        <source>AI 服务来源</source>
        <translation>Fuentes de servicios de IA</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Selección múltiple, prioridad fija: personalizado &gt; Skarbo &gt; local</translation>
    </message>
    <message>
        <source>🌐 Skarbo AI</source>
        <translation>🌐 Skarbo AI</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>← 无需配置，即开即用</source>
        <translation>← Sin configuración, listo para usar</translation>
    </message>
    <message>
        <source>⚙️ 自定义 AI 服务</source>
        <translation>⚙️ Servicio de IA personalizado</translation>
    </message>
    <message>
        <source>← 使用您自己的 API Key</source>
        <translation>← Con su propia clave API</translation>
    </message>
    <message>
        <source>💻 只使用本地服务</source>
        <translation>💻 Solo servicios locales</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>← 仅本地OCR，无需联网</source>
        <translation>← Solo OCR local, sin red</translation>
    </message>
    <message>
        <source>配置您自己的 AI 服务账户。大模型服务可以自由添加和删除，特定服务（如百度 OCR）为固定配置。</source>
        <translation>Configure sus propias cuentas de servicios de IA. Los servicios de modelos de lenguaje se pueden añadir y eliminar libremente; los servicios específicos (como Baidu OCR) tienen una configuración fija.</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Modelos de lenguaje</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Añadir servicio</translation>
    </message>
    <message>
        <source>暂无配置，点击「+ 添加服务」添加您的大模型服务</source>
        <translation>Sin configuración; pulse «+ Añadir servicio» para añadir su servicio de modelo de lenguaje</translation>
    </message>
    <message>
        <source>特定服务</source>
        <translation>Servicios específicos</translation>
    </message>
    <message>
        <source>以下服务为特定能力服务，配置项固定不可增删。</source>
        <translation>Estos servicios ofrecen una función concreta; sus opciones son fijas.</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Activar el servicio Baidu OCR</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Reconocimiento de tablas de Baidu</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Activar el reconocimiento de tablas de Baidu</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>URL de reconocimiento de tablas:</translation>
    </message>
    <message>
        <source>Skarbo AI 云服务</source>
        <translation>Servicio en la nube Skarbo AI</translation>
    </message>
    <message>
        <source>无需配置，开箱即用的 AI 能力</source>
        <translation>Funciones de IA listas para usar, sin configuración</translation>
    </message>
    <message>
        <source>本地离线服务</source>
        <translation>Servicios locales sin conexión</translation>
    </message>
    <message>
        <source>完全离线运行，无需网络连接</source>
        <translation>Funciona totalmente sin conexión a la red</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>确定要删除服务「%1」吗？</source>
        <translation>¿Eliminar el servicio «%1»?</translation>
    </message>
    <message>
        <source>加载配置失败</source>
        <translation>Error al cargar la configuración</translation>
    </message>
    <message>
        <source>配置错误</source>
        <translation>Error de configuración</translation>
    </message>
    <message>
        <source>百度 OCR 已启用但 API Key 或 Secret Key 为空！</source>
        <translation>¡Baidu OCR está activado pero la clave API o la clave secreta está vacía!</translation>
    </message>
    <message>
        <source>百度表格识别已启用但 API Key 或 Secret Key 为空！</source>
        <translation>¡El reconocimiento de tablas de Baidu está activado pero la clave API o la clave secreta está vacía!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>加载配置时发生错误：%1
将使用默认配置。</source>
        <translation>Error al cargar la configuración: %1
Se usará la configuración predeterminada.</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 API Key 为空！</source>
        <translation>¡El servicio «%1» está activado pero su clave API está vacía!</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 Base URL 为空！</source>
        <translation>¡El servicio «%1» está activado pero su Base URL está vacía!</translation>
    </message>
    <message>
        <source>保存配置时发生错误：%1</source>
        <translation>Error al guardar la configuración: %1</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsWidget</name>
    <message>
        <source>AI 服务来源</source>
        <translation>Fuentes de servicios de IA</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Selección múltiple, prioridad fija: personalizado &gt; Skarbo &gt; local</translation>
    </message>
    <message>
        <source>自定义 AI 服务（使用自己的 API Key）</source>
        <translation>Servicio de IA personalizado (su propia clave API)</translation>
    </message>
    <message>
        <source>配置自己的大语言模型和特定服务，优先级最高</source>
        <translation>Configure sus propios modelos de lenguaje y servicios específicos; prioridad máxima</translation>
    </message>
    <message>
        <source>Skarbo AI（推荐，开箱即用）</source>
        <translation>Skarbo AI (recomendado, listo para usar)</translation>
    </message>
    <message>
        <source>云端AI服务，功能完整，无需配置</source>
        <translation>Servicio de IA en la nube, completo, sin configuración</translation>
    </message>
    <message>
        <source>仅本地服务（离线，仅支持OCR）</source>
        <translation>Solo servicios locales (sin conexión, solo OCR)</translation>
    </message>
    <message>
        <source>无需联网，仅使用本地OCR功能，优先级最低</source>
        <translation>Sin red, solo OCR local; prioridad mínima</translation>
    </message>
    <message>
        <source>OCR 配置</source>
        <translation>Configuración de OCR</translation>
    </message>
    <message>
        <source>显示识别结果窗口（默认）</source>
        <translation>Mostrar la ventana de resultados (predeterminado)</translation>
    </message>
    <message>
        <source>OCR 完成后弹出结果窗口，可查看、编辑和复制</source>
        <translation>Tras el OCR se abre una ventana para ver, editar y copiar el texto</translation>
    </message>
    <message>
        <source>不显示窗口，自动复制到剪贴板</source>
        <translation>Sin ventana, copiar al portapapeles</translation>
    </message>
    <message>
        <source>OCR 完成后直接将识别文本复制到剪贴板，不弹出窗口</source>
        <translation>Tras el OCR, el texto reconocido se copia directamente al portapapeles, sin ventana</translation>
    </message>
    <message>
        <source>OCR结果窗口默认置顶</source>
        <translation>Ventana de resultados de OCR siempre visible por defecto</translation>
    </message>
    <message>
        <source>勾选后，新打开的OCR识别结果窗口将自动置顶显示，方便摘抄内容</source>
        <translation>Las nuevas ventanas de resultados de OCR quedan siempre visibles, útil para copiar el texto</translation>
    </message>
    <message>
        <source>💡 置顶后窗口将保持在最前，不会被其他窗口遮挡。每个窗口仍可单独取消置顶。</source>
        <translation>💡 Una ventana siempre visible no queda tapada por otras. Cada ventana puede desactivarlo por separado.</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>目标语言：</source>
        <translation>Idioma de destino:</translation>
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
        <translation>Estilo de traducción:</translation>
    </message>
    <message>
        <source>翻译模式：</source>
        <translation>Modo de traducción:</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Modelos de lenguaje</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Añadir servicio</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Activar el servicio Baidu OCR</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Reconocimiento de tablas de Baidu</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Activar el reconocimiento de tablas de Baidu</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>URL de reconocimiento de tablas:</translation>
    </message>
</context>
<context>
    <name>AISettingsParts</name>
    <message>
        <source>请输入百度 API Key</source>
        <translation>Introduzca la clave API de Baidu</translation>
    </message>
    <message>
        <source>请输入百度 Secret Key</source>
        <translation>Introduzca la clave secreta de Baidu</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>抹除原文背景</source>
        <translation>Borrar el fondo del texto original</translation>
    </message>
    <message>
        <source>在叠加译文前，用背景色填充原文区域</source>
        <translation>Rellenar la zona del texto original con el color de fondo antes de superponer la traducción</translation>
    </message>
    <message>
        <source>译文偏移:</source>
        <translation>Desplazamiento de la traducción:</translation>
    </message>
    <message>
        <source>所有译文整体向下偏移的像素数</source>
        <translation>Píxeles que se desplazan hacia abajo todas las traducciones</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>Literal</translation>
    </message>
    <message>
        <source>逐字逐句翻译，保持原文结构</source>
        <translation>Traducción palabra por palabra, conserva la estructura del original</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>根据语境灵活翻译，更符合目标语言习惯（推荐）</source>
        <translation>Traducción flexible según el contexto, más natural en el idioma de destino (recomendado)</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>Localizada</translation>
    </message>
    <message>
        <source>文化适配翻译，转换习语和文化特定表达</source>
        <translation>Adaptación cultural: adapta modismos y expresiones culturales</translation>
    </message>
    <message>
        <source>文本翻译</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>译文显示在文本面板中，通顺自然</source>
        <translation>La traducción aparece en un panel de texto, fluida y natural</translation>
    </message>
    <message>
        <source>图片翻译</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>译文直接叠加到原图上，方便对照</source>
        <translation>La traducción se superpone directamente sobre la imagen para compararla fácilmente</translation>
    </message>
    <message>
        <source>此版本未配置 Skarbo AI 服务地址，不可用</source>
        <translation>No disponible: esta versión no tiene la dirección del servicio Skarbo AI</translation>
    </message>
</context>
<context>
    <name>BaiduOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>Imagen demasiado grande, capture una región más pequeña</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Datos de captura no válidos, vuelva a capturar</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>La respuesta no es un objeto JSON válido</translation>
    </message>
    <message>
        <source>响应中没有 words_result 字段</source>
        <translation>La respuesta no contiene el campo words_result</translation>
    </message>
</context>
<context>
    <name>BaiduServiceBase</name>
    <message>
        <source>已开始新的识别，此请求已取消</source>
        <translation>Se inició un nuevo reconocimiento; esta solicitud se canceló</translation>
    </message>
</context>
<context>
    <name>BaiduTableOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>Imagen demasiado grande, capture una región más pequeña</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Datos de captura no válidos, vuelva a capturar</translation>
    </message>
</context>
<context>
    <name>ComponentDownloader</name>
    <message>
        <source>未知源</source>
        <translation>Origen desconocido</translation>
    </message>
    <message>
        <source>所有下载源均失败 (%1/%2)：

最后错误：%3

请检查：
1. 网络连接是否正常
2. 防火墙设置
3. 稍后重试</source>
        <translation>Fallaron todos los orígenes de descarga (%1/%2):

Último error: %3

Compruebe:
1. la conexión de red
2. la configuración del cortafuegos
3. y vuelva a intentarlo más tarde</translation>
    </message>
    <message>
        <source>下载的文件超过 %1 MB，已停止下载</source>
        <translation>El archivo descargado supera %1 MB; se detuvo la descarga</translation>
    </message>
    <message>
        <source>解压文件失败：解压后的文件超过 %1 MB</source>
        <translation>Error al descomprimir: los archivos descomprimidos superarían %1 MB</translation>
    </message>
    <message>
        <source>解压文件失败：压缩包中的条目超过 %1 个</source>
        <translation>Error al descomprimir: el archivo comprimido contiene más de %1 entradas</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>即将开始录制...</source>
        <translation>Empezando a grabar...</translation>
    </message>
</context>
<context>
    <name>CredentialRedirect</name>
    <message>
        <source>服务地址重定向到了其他主机，已停止请求</source>
        <translation>La dirección del servicio redirigió a otro host; se detuvo la solicitud</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>OCR 模型文件</source>
        <translation>Archivos de modelo OCR</translation>
    </message>
    <message>
        <source>视频编码组件</source>
        <translation>Componente de codificación de vídeo</translation>
    </message>
    <message>
        <source>组件</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>下载组件</source>
        <translation>Descargar componente</translation>
    </message>
    <message>
        <source>正在下载 %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>准备开始...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 下载并安装成功！</source>
        <translation>¡%1 descargado e instalado!</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>%1 下载失败：
%2

请检查网络连接后重试。</source>
        <translation>Error al descargar %1:
%2

Compruebe la conexión de red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Cancelar descarga</translation>
    </message>
    <message>
        <source>确定要取消下载吗？</source>
        <translation>¿Cancelar la descarga?</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置经过校验的下载源。</source>
        <translation>%1 no se puede descargar: esta versión no tiene configurada ninguna fuente de descarga verificada.</translation>
    </message>
    <message>
        <source>

请通过系统的软件包安装 ffmpeg（含 ffprobe），或手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Instale ffmpeg (con ffprobe) desde los paquetes del sistema, o coloque %1 a mano en esta carpeta:
%2</translation>
    </message>
    <message>
        <source>

请手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Coloque %1 a mano en esta carpeta:
%2</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置下载源。</source>
        <translation>%1 no se puede descargar: esta versión no tiene configurada ninguna fuente de descarga.</translation>
    </message>
</context>
<context>
    <name>EditableTextBox</name>
    <message>
        <source>字体: %1pt</source>
        <translation>Fuente: %1pt</translation>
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
        <translation>Explorador de archivos</translation>
    </message>
    <message>
        <source>此电脑</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <source>桌面</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Descargas</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsWidget</name>
    <message>
        <source>系统托盘图标</source>
        <translation>Icono de la bandeja del sistema</translation>
    </message>
    <message>
        <source>选择图标...</source>
        <translation>Elegir icono...</translation>
    </message>
    <message>
        <source>选择自定义的托盘图标文件（支持 .ico .png .jpg .svg 格式）</source>
        <translation>Elegir un archivo de icono personalizado (formatos .ico .png .jpg .svg)</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>恢复为应用程序默认图标</source>
        <translation>Restablecer el icono predeterminado de la aplicación</translation>
    </message>
    <message>
        <source>当前：默认图标</source>
        <translation>Actual: icono predeterminado</translation>
    </message>
    <message>
        <source>💡 推荐使用 32×32 或 64×64 像素的 .ico 或 .png 格式图标（支持透明背景）</source>
        <translation>💡 Se recomienda un icono .ico o .png de 32×32 o 64×64 píxeles (admite fondo transparente)</translation>
    </message>
    <message>
        <source>性能兼容</source>
        <translation>Rendimiento y compatibilidad</translation>
    </message>
    <message>
        <source>低配置模式（减少截图卡顿）</source>
        <translation>Modo de bajo consumo (capturas más fluidas)</translation>
    </message>
    <message>
        <source>适用于低核/低性能设备，降低后台检测频率并限制并发任务。</source>
        <translation>Para equipos de pocos núcleos o poco potentes: reduce la detección en segundo plano y limita las tareas simultáneas.</translation>
    </message>
    <message>
        <source>开启后会降低后台检测频率，并在截图时减少预缓存竞争；UI元素高亮响应可能略有延迟。</source>
        <translation>Reduce la frecuencia de detección en segundo plano y la competencia de la precarga al capturar; el resaltado de elementos de la interfaz puede ir algo más lento.</translation>
    </message>
    <message>
        <source>选择托盘图标</source>
        <translation>Elegir el icono de la bandeja</translation>
    </message>
    <message>
        <source>图标文件 (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;所有文件 (*)</source>
        <translation>Archivos de icono (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Actual: %1</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>所选文件不是有效的图片格式，请选择 .ico、.png、.jpg 或 .svg 格式的图标文件。</source>
        <translation>El archivo elegido no es una imagen válida; elija un icono en formato .ico, .png, .jpg o .svg.</translation>
    </message>
</context>
<context>
    <name>HistoryBrowserWindow</name>
    <message>
        <source>今天</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>本周</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>更早</source>
        <translation>Anteriores</translation>
    </message>
    <message>
        <source>历史截图浏览</source>
        <translation>Historial de capturas</translation>
    </message>
    <message>
        <source>加载中...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>📅 筛选:</source>
        <translation>📅 Filtro:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>本月</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source> 精选</source>
        <translation> Favoritas</translation>
    </message>
    <message>
        <source>仅显示收藏的截图</source>
        <translation>Mostrar solo las capturas favoritas</translation>
    </message>
    <message>
        <source>搜索截图内容 (OCR)...</source>
        <translation>Buscar en el texto de las capturas (OCR)...</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>  %1 (%2 张)</source>
        <translation>  %1 (%2 capturas)</translation>
    </message>
    <message>
        <source>📥 加载更多 (%1 张)</source>
        <translation>📥 Cargar más (%1 capturas)</translation>
    </message>
    <message>
        <source>🔍

未找到包含 &quot;%1&quot; 的截图

请尝试其他关键词</source>
        <translation>🔍

Ninguna captura contiene &quot;%1&quot;

Pruebe con otras palabras clave</translation>
    </message>
    <message>
        <source>★

暂无收藏的截图

点击卡片上的 ☆ 按钮收藏截图</source>
        <translation>★

No hay capturas favoritas

Pulse el botón ☆ de una tarjeta para marcarla como favorita</translation>
    </message>
    <message>
        <source>📷

该时间段暂无截图

可选择其他时间范围</source>
        <translation>📷

No hay capturas en este periodo

Elija otro periodo</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 0 张)</source>
        <translation>%1 capturas, 0 filtradas</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，%2)</source>
        <translation>%1 capturas, %2</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 %2 张，%3)</source>
        <translation>%1 capturas, %2 filtradas, %3</translation>
    </message>
    <message>
        <source> - 已显示最近 %1 张</source>
        <translation> - %1 mostradas</translation>
    </message>
    <message>
        <source>已显示最近 \d+ 张</source>
        <translation>\d+ mostradas</translation>
    </message>
    <message>
        <source>已显示最近 %1 张</source>
        <translation>%1 mostradas</translation>
    </message>
    <message>
        <source>🔍 找到 %1 张包含 &quot;%2&quot; 的截图</source>
        <translation>🔍 %1 capturas contienen &quot;%2&quot;</translation>
    </message>
    <message>
        <source>🔍 未找到包含 &quot;%1&quot; 的截图</source>
        <translation>🔍 Ninguna captura contiene &quot;%1&quot;</translation>
    </message>
    <message>
        <source>🖼️ 打开预览</source>
        <translation>🖼️ Abrir vista previa</translation>
    </message>
    <message>
        <source>📂 在文件夹中显示</source>
        <translation>📂 Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>📋 复制路径</source>
        <translation>📋 Copiar ruta</translation>
    </message>
    <message>
        <source>🗑️ 删除</source>
        <translation>🗑️ Eliminar</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Error al abrir</translation>
    </message>
    <message>
        <source>无法加载图片文件</source>
        <translation>No se puede cargar el archivo de imagen</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>确定要删除这张截图吗？
%1</source>
        <translation>¿Eliminar esta captura?
%1</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>无法删除这张截图：
%1</source>
        <translation>No se puede eliminar esta captura:
%1</translation>
    </message>
</context>
<context>
    <name>HistoryListItemWidget</name>
    <message>
        <source>📐  尺寸: 加载中...</source>
        <translation>📐  Dimensiones: cargando...</translation>
    </message>
    <message>
        <source>💾  大小: %1</source>
        <translation>💾  Tamaño: %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>📋</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>🗑</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Quitar de favoritas</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Marcar como favorita</translation>
    </message>
    <message>
        <source>📐  大小: %1 x %2</source>
        <translation>📐  Dimensiones: %1 x %2</translation>
    </message>
</context>
<context>
    <name>HotkeySettingsWidget</name>
    <message>
        <source>⌨️ 快捷键详细设置</source>
        <translation>⌨️ Configuración detallada de atajos</translation>
    </message>
    <message>
        <source>📷 截图/贴图：</source>
        <translation>📷 Captura/fijar:</translation>
    </message>
    <message>
        <source>🎥 录制（开始/停止）：</source>
        <translation>🎥 Grabar (inicio/fin):</translation>
    </message>
    <message>
        <source>⏸️ 暂停/恢复录制：</source>
        <translation>⏸️ Pausar/reanudar:</translation>
    </message>
    <message>
        <source>🖼️ 剪贴板贴图：</source>
        <translation>🖼️ Fijar el portapapeles:</translation>
    </message>
    <message>
        <source>📁 保存到文件夹：</source>
        <translation>📁 Guardar en carpeta:</translation>
    </message>
    <message>
        <source>🎨 标注工具快捷键</source>
        <translation>🎨 Atajos de anotación</translation>
    </message>
    <message>
        <source>📏 画线条：</source>
        <translation>📏 Línea:</translation>
    </message>
    <message>
        <source>➡️ 画箭头：</source>
        <translation>➡️ Flecha:</translation>
    </message>
    <message>
        <source>⭕ 画圆形：</source>
        <translation>⭕ Círculo:</translation>
    </message>
    <message>
        <source>▭ 画矩形：</source>
        <translation>▭ Rectángulo:</translation>
    </message>
    <message>
        <source>❌ 退出标注：</source>
        <translation>❌ Fin de anotación:</translation>
    </message>
    <message>
        <source>🤖 AI功能快捷键</source>
        <translation>🤖 Atajos de IA</translation>
    </message>
    <message>
        <source>📝 文字识别 (OCR)：</source>
        <translation>📝 Texto (OCR):</translation>
    </message>
    <message>
        <source>📊 提取表格：</source>
        <translation>📊 Extraer tabla:</translation>
    </message>
    <message>
        <source>📐 提取公式：</source>
        <translation>📐 Extraer fórmula:</translation>
    </message>
    <message>
        <source>🌐 翻译：</source>
        <translation>🌐 Traducir:</translation>
    </message>
    <message>
        <source>💡 智能解读：</source>
        <translation>💡 Análisis inteligente:</translation>
    </message>
    <message>
        <source>💬 AI 对话框：</source>
        <translation>💬 Chat con IA:</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Win + 键盘</source>
        <translation>Win + teclado</translation>
    </message>
    <message>
        <source>Win + 鼠标左键</source>
        <translation>Win + clic izquierdo</translation>
    </message>
    <message>
        <source>Win + 鼠标中键</source>
        <translation>Win + clic central</translation>
    </message>
    <message>
        <source>Win + 鼠标右键</source>
        <translation>Win + clic derecho</translation>
    </message>
    <message>
        <source>选择截图快捷键的触发方式</source>
        <translation>Elegir cómo se activa la captura</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>清除此快捷键（禁用快捷键）</source>
        <translation>Borrar este atajo (desactivarlo)</translation>
    </message>
    <message>
        <source>已禁用</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>不支持的快捷键</source>
        <translation>Atajo no admitido</translation>
    </message>
    <message>
        <source>该按键当前不支持作为全局快捷键，请改用字母、数字、F1-F12 或常用功能键组合。</source>
        <translation>Esta tecla no se admite como atajo global; use una letra, un número, F1-F12 o una combinación con teclas de función habituales.</translation>
    </message>
    <message>
        <source>清除此快捷键</source>
        <translation>Borrar este atajo</translation>
    </message>
</context>
<context>
    <name>ImageDisplayWidget</name>
    <message>
        <source>✅ 已复制</source>
        <translation>✅ Copiado</translation>
    </message>
    <message>
        <source>✅ 已复制译文</source>
        <translation>✅ Traducción copiada</translation>
    </message>
</context>
<context>
    <name>ImageViewerWindow</name>
    <message>
        <source>图片查看器 - Skarbo</source>
        <translation>Visor de imágenes - Skarbo</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Girar imagen</translation>
    </message>
    <message>
        <source>透视矫正</source>
        <translation>Corrección de perspectiva</translation>
    </message>
    <message>
        <source>调整图片尺寸和质量</source>
        <translation>Tamaño y calidad de la imagen</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>序号标注 [下一个: 1] (再次点击重置)</source>
        <translation>Numeración [siguiente: 1] (pulse de nuevo para reiniciar)</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>OCR识别</source>
        <translation>Reconocimiento OCR</translation>
    </message>
    <message>
        <source>打印 (Ctrl+P)</source>
        <translation>Imprimir (Ctrl+P)</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Guardar (Ctrl+S)</translation>
    </message>
    <message>
        <source>不限比例</source>
        <translation>Proporción libre</translation>
    </message>
    <message>
        <source>1:1 (正方形/头像)</source>
        <translation>1:1 (cuadrado/avatar)</translation>
    </message>
    <message>
        <source>── 证件照 ──</source>
        <translation>── Fotos de carné ──</translation>
    </message>
    <message>
        <source>1寸照 (2.5×3.5cm)</source>
        <translation>Foto 1 pulgada (2,5×3,5 cm)</translation>
    </message>
    <message>
        <source>2寸照 (3.5×5.3cm)</source>
        <translation>Foto 2 pulgadas (3,5×5,3 cm)</translation>
    </message>
    <message>
        <source>小1寸 (2.2×3.2cm)</source>
        <translation>1 pulgada pequeña (2,2×3,2 cm)</translation>
    </message>
    <message>
        <source>身份证照 (2.6×3.2cm)</source>
        <translation>Documento de identidad (2,6×3,2 cm)</translation>
    </message>
    <message>
        <source>护照照 (3.3×4.8cm)</source>
        <translation>Pasaporte (3,3×4,8 cm)</translation>
    </message>
    <message>
        <source>不限尺寸</source>
        <translation>Tamaño libre</translation>
    </message>
    <message>
        <source>1寸照 (295×413)</source>
        <translation>Foto 1 pulgada (295×413)</translation>
    </message>
    <message>
        <source>2寸照 (413×626)</source>
        <translation>Foto 2 pulgadas (413×626)</translation>
    </message>
    <message>
        <source>小1寸 (260×378)</source>
        <translation>1 pulgada pequeña (260×378)</translation>
    </message>
    <message>
        <source>身份证照 (358×441)</source>
        <translation>Documento de identidad (358×441)</translation>
    </message>
    <message>
        <source>护照照 (390×567)</source>
        <translation>Pasaporte (390×567)</translation>
    </message>
    <message>
        <source>逆时针旋转90°</source>
        <translation>Girar 90° a la izquierda</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Girar 90° a la derecha</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>Aplicar recorte</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>图片矫正</source>
        <translation>Corrección de imagen</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置</source>
        <translation>Pulse en las cuatro esquinas de la imagen

en cualquier orden
su posición se reconoce automáticamente</translation>
    </message>
    <message>
        <source>进度: 0/4</source>
        <translation>Progreso: 0/4</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>应用矫正</source>
        <translation>Aplicar corrección</translation>
    </message>
    <message>
        <source>调整图片</source>
        <translation>Ajustar imagen</translation>
    </message>
    <message>
        <source>尺寸调整</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>保持宽高比</source>
        <translation>Mantener proporción</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>质量压缩</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>质量越低，文件越小</source>
        <translation>A menor calidad, archivo más pequeño</translation>
    </message>
    <message>
        <source>💾 压缩保存</source>
        <translation>💾 Comprimir y guardar</translation>
    </message>
    <message>
        <source>使用当前设置的尺寸和质量压缩图片并保存为JPEG格式</source>
        <translation>Comprimir la imagen con el tamaño y la calidad elegidos y guardarla como JPEG</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>应用当前尺寸设置到图片（不保存到硬盘）</source>
        <translation>Aplicar el tamaño elegido a la imagen (sin guardarla en disco)</translation>
    </message>
    <message>
        <source>新尺寸: %1 × %2
预估大小: %3
(JPEG %4%)</source>
        <translation>Nuevo tamaño: %1 × %2
Tamaño estimado: %3
(JPEG %4%)</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Numeración [siguiente: %1] (pulse de nuevo para reiniciar)</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请先绘制裁剪区域</source>
        <translation>Dibuje primero la región de recorte</translation>
    </message>
    <message>
        <source>✓ 100% 原始尺寸</source>
        <translation>✓ 100 % tamaño original</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>No se puede cargar la imagen:
%1</translation>
    </message>
    <message>
        <source>图片查看器 - %1 (%2/%3) - Skarbo</source>
        <translation>Visor de imágenes - %1 (%2/%3) - Skarbo</translation>
    </message>
    <message>
        <source>未保存的编辑</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>当前图片有未保存的编辑</source>
        <translation>La imagen actual tiene cambios sin guardar</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>不再提示，直接切换</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再切换？</source>
        <translation>¿Guardar los cambios antes de cambiar de imagen?</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>Guardar y cambiar</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再关闭？</source>
        <translation>¿Guardar los cambios antes de cerrar?</translation>
    </message>
    <message>
        <source>保存并关闭</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>GIF图片 (*.gif)</source>
        <translation>Imagen GIF (*.gif)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Imagen WebP (*.webp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG矢量图 (*.svg)</source>
        <translation>Imagen vectorial SVG (*.svg)</translation>
    </message>
    <message>
        <source>ICO图标 (*.ico)</source>
        <translation>Icono ICO (*.ico)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>保存图片 (支持格式转换)</source>
        <translation>Guardar imagen (admite conversión de formato)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>图片已保存！

格式转换: %1 → %2
保存路径: %3</source>
        <translation>¡Imagen guardada!

Conversión de formato: %1 → %2
Ruta: %3</translation>
    </message>
    <message>
        <source>无法将位图转换为 SVG 矢量格式。

SVG 是矢量图格式，只能从矢量源创建。
您可以选择其他格式（PNG、JPEG、PDF、ICO 等）。</source>
        <translation>No se puede convertir un mapa de bits al formato vectorial SVG.

SVG es un formato vectorial que solo se crea a partir de un origen vectorial.
Puede elegir otro formato (PNG, JPEG, PDF, ICO, etc.).</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件。</source>
        <translation>No se puede crear el archivo PDF.</translation>
    </message>
    <message>
        <source>图片尺寸过大</source>
        <translation>Imagen demasiado grande</translation>
    </message>
    <message>
        <source>当前图片尺寸: %1 × %2

ICO 图标最大支持 256×256 像素。
是否自动缩放到 256×256？

选择 [否] 将取消保存。</source>
        <translation>Tamaño de la imagen: %1 × %2

Un icono ICO admite como máximo 256×256 píxeles.
¿Reducirla automáticamente a 256×256?

Si elige [No], se cancela el guardado.</translation>
    </message>
    <message>
        <source>用户取消保存</source>
        <translation>Guardado cancelado por el usuario</translation>
    </message>
    <message>
        <source>保存 ICO 文件失败。

可能的原因：
1. Qt ICO 插件未安装
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Error al guardar el archivo ICO.

Causas posibles:
1. el complemento ICO de Qt no está instalado
2. espacio en disco insuficiente
3. sin permiso de escritura</translation>
    </message>
    <message>
        <source>保存图片失败。

可能的原因：
1. 该格式不支持
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Error al guardar la imagen.

Causas posibles:
1. formato no admitido
2. espacio en disco insuficiente
3. sin permiso de escritura</translation>
    </message>
    <message>
        <source>压缩保存图片</source>
        <translation>Comprimir y guardar imagen</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg);;WebP图片 (*.webp);;所有文件 (*.*)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg);;Imagen WebP (*.webp);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>无法保存图片。

可能的原因：
1. 磁盘空间不足
2. 没有写入权限
3. 文件路径无效</source>
        <translation>No se puede guardar la imagen.

Causas posibles:
1. espacio en disco insuficiente
2. sin permiso de escritura
3. ruta de archivo no válida</translation>
    </message>
    <message>
        <source>压缩保存成功</source>
        <translation>Imagen comprimida y guardada</translation>
    </message>
    <message>
        <source>图片已压缩保存！

尺寸: %1 × %2 像素
质量: %3%
文件大小: %4

保存位置:
%5</source>
        <translation>¡Imagen comprimida y guardada!

Tamaño: %1 × %2 píxeles
Calidad: %3%
Tamaño del archivo: %4

Ubicación:
%5</translation>
    </message>
    <message>
        <source>无法打印</source>
        <translation>No se puede imprimir</translation>
    </message>
    <message>
        <source>没有可打印的图片</source>
        <translation>No hay ninguna imagen para imprimir</translation>
    </message>
    <message>
        <source>打印图片</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>无法连接到打印机，请检查打印机状态</source>
        <translation>No se puede conectar con la impresora; compruebe su estado</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>打印任务已发送到打印机</source>
        <translation>Trabajo de impresión enviado a la impresora</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>OCR 模型正在后台下载中，请稍候...
下载完成后即可使用文字识别功能。</source>
        <translation>El modelo OCR se está descargando en segundo plano, espere...
El reconocimiento de texto estará disponible al terminar la descarga.</translation>
    </message>
    <message>
        <source>识别中...</source>
        <translation>Reconociendo...</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR en curso</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>El reconocimiento de texto anterior aún no ha terminado; inténtelo en un momento.</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR no disponible</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>El reconocimiento de texto OCR no está disponible por ahora</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Descargar modelo OCR</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>El reconocimiento de texto OCR necesita descargar un modelo (unos 18 MB)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>Se descarga una sola vez y luego funciona sin conexión

Puede seguir usando otras funciones durante la descarga; se le avisará al terminar.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Descargar ahora</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>OCR 识别</source>
        <translation>Reconocimiento OCR</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No se reconoció texto</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>Reconocimiento OCR completado</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Texto reconocido copiado al portapapeles</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>Error de reconocimiento OCR</translation>
    </message>
    <message>
        <source>需要选择4个角点</source>
        <translation>Hay que elegir 4 esquinas</translation>
    </message>
    <message>
        <source>所选的四个角点围成的区域太小，请调整角点位置</source>
        <translation>La región delimitada por las cuatro esquinas es demasiado pequeña; ajuste las esquinas</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>图片矫正完成</source>
        <translation>Corrección de imagen completada</translation>
    </message>
    <message>
        <source>进度: %1/4</source>
        <translation>Progreso: %1/4</translation>
    </message>
    <message>
        <source>✓ 已选择4个点

可以拖动圆点调整位置

点击&quot;应用矫正&quot;完成</source>
        <translation>✓ 4 puntos elegidos

Arrastre los puntos para ajustarlos

Pulse &quot;Aplicar corrección&quot; para terminar</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置

当前: %1/4</source>
        <translation>Pulse en las cuatro esquinas de la imagen

en cualquier orden
su posición se reconoce automáticamente

Actual: %1/4</translation>
    </message>
    <message>
        <source>大小: %1</source>
        <translation>Tamaño: %1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Grosor: %1px</translation>
    </message>
    <message>
        <source>缩放: %1% | 滚轮/Ctrl+滚轮:缩放 | 左键拖拽/Space:平移 | 双击:适应/原始 | ESC:退出</source>
        <translation>Zoom: %1% | Rueda/Ctrl+rueda: zoom | Arrastrar/Espacio: desplazar | Doble clic: ajustar/original | Esc: salir</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>Skarbo 无法启动：没有一个只属于本用户的文件夹可以存放它的锁文件。以下文件夹都不能使用（不存在且无法创建、属于其他用户，或其他用户也能进入）：
%1

请在磁盘上腾出空间，或者修正这些文件夹的所有者和权限（只有本用户可以进入），然后重新启动 Skarbo。</source>
        <translation>Skarbo no puede iniciarse: no hay ninguna carpeta que pertenezca solo a este usuario para guardar su archivo de bloqueo. Ninguna de estas carpetas se puede usar (no existen y no se pueden crear, pertenecen a otro usuario o otros usuarios pueden entrar):
%1

Libere espacio en el disco o corrija el propietario y los permisos de estas carpetas (solo este usuario debe poder entrar) y vuelva a iniciar Skarbo.</translation>
    </message>
</context>
<context>
    <name>JsonConfigManager</name>
    <message>
        <source>Skarbo：加密已保存的 AI 服务密钥所用的密钥（%1）</source>
        <translation>Skarbo: clave que cifra las claves guardadas de los servicios de IA (%1)</translation>
    </message>
</context>
<context>
    <name>KeyringWait</name>
    <message>
        <source>AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。</source>
        <translation>Las claves de los servicios de IA aún no se pueden abrir: el llavero del sistema está bloqueado. Desbloquéelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。</source>
        <translation>Algunas claves de servicios de IA no se pueden descifrar. Vuelva a introducirlas en la configuración de servicios de IA.</translation>
    </message>
    <message>
        <source>AI 服务密钥不可用</source>
        <translation>Claves de servicios de IA no disponibles</translation>
    </message>
    <message>
        <source>等待系统密钥环…</source>
        <translation>Esperando el llavero del sistema…</translation>
    </message>
    <message>
        <source>再次请求密钥环</source>
        <translation>Volver a pedir al llavero</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>系统密钥环没有打开（密码提示已被关闭）。已保存的 AI 服务密钥要在系统密钥环解锁后才能打开。点击「再次请求密钥环」重新显示密码提示。</source>
        <translation>El llavero del sistema no se abrió (se cerró su solicitud de contraseña). Las claves guardadas de los servicios de IA solo se abren cuando el llavero está desbloqueado. Pulse «Volver a pedir al llavero» para mostrar de nuevo la solicitud de contraseña.</translation>
    </message>
    <message>
        <source>已保存的 AI 服务密钥将在系统密钥环解锁后打开。系统密钥环的密码提示可能正显示在屏幕上。</source>
        <translation>Las claves guardadas de los servicios de IA se abren cuando se desbloquea el llavero del sistema. Puede que su solicitud de contraseña esté en la pantalla.</translation>
    </message>
</context>
<context>
    <name>LLMServiceWidget</name>
    <message>
        <source>勾选以启用此服务</source>
        <translation>Marque para activar este servicio</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>服务名称，如：DeepSeek、通义千问</source>
        <translation>Nombre del servicio, p. ej. DeepSeek, Qwen</translation>
    </message>
    <message>
        <source>请输入 API Key</source>
        <translation>Introduzca la clave API</translation>
    </message>
    <message>
        <source>图片处理能力</source>
        <translation>Procesamiento de imágenes</translation>
    </message>
    <message>
        <source>🖼️ 多模态模型（支持图片识别）</source>
        <translation>🖼️ Modelo multimodal (reconoce imágenes)</translation>
    </message>
    <message>
        <source>模型可以直接识别和分析图片内容，如 GPT-4o、千问3、Claude-3 等</source>
        <translation>El modelo reconoce y analiza directamente las imágenes, p. ej. GPT-4o, Qwen3, Claude-3</translation>
    </message>
    <message>
        <source>📝 纯文本模型（不支持图片）</source>
        <translation>📝 Modelo solo de texto (sin imágenes)</translation>
    </message>
    <message>
        <source>系统会先使用OCR提取文字，再发送给模型，如 DeepSeek-Chat 等</source>
        <translation>Primero se extrae el texto con OCR y luego se envía al modelo, p. ej. DeepSeek-Chat</translation>
    </message>
    <message>
        <source>新服务</source>
        <translation>Nuevo servicio</translation>
    </message>
    <message>
        <source>将直接发送图片给模型进行识别和分析</source>
        <translation>La imagen se envía directamente al modelo para reconocerla y analizarla</translation>
    </message>
    <message>
        <source>将先使用 OCR 提取文字，再发送给模型处理</source>
        <translation>Primero se extrae el texto con OCR y luego se envía al modelo</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>如: %1</source>
        <translation>p. ej. %1</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nombre:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Skarbo - 截图录屏</source>
        <translation>Skarbo - Captura y grabación</translation>
    </message>
    <message>
        <source>区域截图 (F1)</source>
        <translation>Captura de región (F1)</translation>
    </message>
    <message>
        <source>打开图片/视频</source>
        <translation>Abrir imagen/vídeo</translation>
    </message>
    <message>
        <source>录制屏幕</source>
        <translation>Grabar pantalla</translation>
    </message>
    <message>
        <source>退出确认</source>
        <translation>Confirmar salida</translation>
    </message>
    <message>
        <source>当前正在录制，是否要停止录制并退出程序？
未保存的录制将丢失！</source>
        <translation>Hay una grabación en curso. ¿Detener la grabación y salir?
¡Las grabaciones no guardadas se perderán!</translation>
    </message>
    <message>
        <source>关闭应用</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <source>关于 Skarbo</source>
        <translation>Acerca de Skarbo</translation>
    </message>
    <message>
        <source>从像素到无限可能</source>
        <translation>De los píxeles a posibilidades infinitas</translation>
    </message>
    <message>
        <source>一个免费免登录的截图、录屏、OCR工具</source>
        <translation>Una herramienta gratuita de capturas, grabación de pantalla y OCR, sin registro</translation>
    </message>
    <message>
        <source>官方网站</source>
        <translation>Sitio web oficial</translation>
    </message>
    <message>
        <source>剪贴板贴图 (%1)</source>
        <translation>Fijar imagen del portapapeles (%1)</translation>
    </message>
    <message>
        <source>剪贴板保存到文件夹 (%1)</source>
        <translation>Guardar portapapeles en carpeta (%1)</translation>
    </message>
    <message>
        <source>⏹ 停止录制 (%1)</source>
        <translation>⏹ Detener grabación (%1)</translation>
    </message>
    <message>
        <source>
💡 可在 设置 → 快捷键设置 中更改</source>
        <translation>
💡 Puede cambiarlos en Ajustes → Atajos de teclado</translation>
    </message>
    <message>
        <source>快捷键冲突</source>
        <translation>Conflicto de atajos</translation>
    </message>
    <message>
        <source>历史截图</source>
        <translation>Historial de capturas</translation>
    </message>
    <message>
        <source>🖼️ 快速浏览</source>
        <translation>🖼️ Vista rápida</translation>
    </message>
    <message>
        <source>📂 打开历史文件夹</source>
        <translation>📂 Abrir carpeta del historial</translation>
    </message>
    <message>
        <source>📁 更改保存路径...</source>
        <translation>📁 Cambiar ubicación...</translation>
    </message>
    <message>
        <source>🗑️ 清空历史记录</source>
        <translation>🗑️ Borrar historial</translation>
    </message>
    <message>
        <source>⏹️ 停止录制</source>
        <translation>⏹️ Detener grabación</translation>
    </message>
    <message>
        <source>⏸️ 暂停录制</source>
        <translation>⏸️ Pausar grabación</translation>
    </message>
    <message>
        <source>设置中心...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Mostrar ventana principal</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>🌙 深色主题</source>
        <translation>🌙 Tema oscuro</translation>
    </message>
    <message>
        <source>🌐 语言 / Language</source>
        <translation>🌐 Idioma / Language</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>使用手册</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>反馈与建议</source>
        <translation>Comentarios y sugerencias</translation>
    </message>
    <message>
        <source>打开日志文件</source>
        <translation>Abrir archivos de registro</translation>
    </message>
    <message>
        <source>🌐 官方网站</source>
        <translation>🌐 Sitio web oficial</translation>
    </message>
    <message>
        <source>关于 Skarbo v%1</source>
        <translation>Acerca de Skarbo v%1</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>☀️ 亮色主题</source>
        <translation>☀️ Tema claro</translation>
    </message>
    <message>
        <source>语言已切换</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>界面语言已切换。部分界面需要重启应用后生效。</source>
        <translation>Se ha cambiado el idioma de la interfaz. Algunas ventanas cambian solo tras reiniciar.</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</source>
        <translation>Todos los archivos admitidos (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>图片/动图 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</source>
        <translation>Imágenes/animaciones (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.avi *.mov *.mkv);;</source>
        <translation>Vídeos (*.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>选择图片或视频</source>
        <translation>Elegir imagen o vídeo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件不存在：
%1</source>
        <translation>El archivo no existe:
%1</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>No se puede cargar la imagen:
%1</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>¿Reproducir el vídeo recortado?</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>无法保存剪贴板图片到：
%1</source>
        <translation>No se puede guardar la imagen del portapapeles en:
%1</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Guardar captura</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;JPEG图片 (*.jpg);;WebP图片 (*.webp);;BMP图片 (*.bmp);;PDF文件 (*.pdf);;所有文件 (*.*)</source>
        <translation>Imagen PNG (*.png);;Imagen JPEG (*.jpg);;Imagen WebP (*.webp);;Imagen BMP (*.bmp);;Archivo PDF (*.pdf);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>无法保存截图到指定位置</source>
        <translation>No se puede guardar la captura en esa ubicación</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <source>全屏录制已开始</source>
        <translation>Grabación de pantalla completa iniciada</translation>
    </message>
    <message>
        <source>▶️ 恢复录制</source>
        <translation>▶️ Reanudar grabación</translation>
    </message>
    <message>
        <source>Skarbo - 🔴 录制中（按%1停止）</source>
        <translation>Skarbo - 🔴 Grabando (%1 para detener)</translation>
    </message>
    <message>
        <source>🚨 紧急重置完成
所有操作已中止，状态已恢复</source>
        <translation>🚨 Restablecimiento de emergencia completado
Se cancelaron todas las operaciones y se restauró el estado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>滚动截图正在进行中</source>
        <translation>Hay una captura con desplazamiento en curso</translation>
    </message>
    <message>
        <source>保存滚动截图</source>
        <translation>Guardar captura con desplazamiento</translation>
    </message>
    <message>
        <source>选择历史截图保存位置</source>
        <translation>Elegir la ubicación del historial de capturas</translation>
    </message>
    <message>
        <source>迁移历史截图</source>
        <translation>Mover el historial de capturas</translation>
    </message>
    <message>
        <source>检测到历史截图文件夹有 %1 张截图</source>
        <translation>La carpeta del historial contiene %1 capturas</translation>
    </message>
    <message>
        <source>是否迁移到新位置？</source>
        <translation>¿Moverlas a la nueva ubicación?</translation>
    </message>
    <message>
        <source>迁移</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>不迁移</source>
        <translation>No mover</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>正在迁移历史截图...</source>
        <translation>Moviendo el historial de capturas...</translation>
    </message>
    <message>
        <source>迁移中</source>
        <translation>Moviendo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>部分文件迁移失败，请检查新位置的权限。</source>
        <translation>Algunos archivos no se pudieron mover; compruebe los permisos de la nueva ubicación.</translation>
    </message>
    <message>
        <source>历史记录为空，无需清空。</source>
        <translation>El historial ya está vacío.</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Confirmar vaciado</translation>
    </message>
    <message>
        <source>将删除 %1 张历史截图</source>
        <translation>Se eliminarán %1 capturas del historial</translation>
    </message>
    <message>
        <source>此操作不可恢复，确定要继续吗？</source>
        <translation>Esta operación no se puede deshacer. ¿Continuar?</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>删除了 %1 张截图，%2 张删除失败。</source>
        <translation>Se eliminaron %1 capturas; %2 no se pudieron eliminar.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>已清空 %1 张历史截图。</source>
        <translation>Se vaciaron %1 capturas del historial.</translation>
    </message>
    <message>
        <source>历史截图数据库已损坏，已另存为 %1，并已根据截图文件重建历史记录。</source>
        <translation>La base de datos del historial de capturas estaba dañada. Se ha guardado como %1 y el historial se ha reconstruido a partir de los archivos de captura.</translation>
    </message>
    <message>
        <source>历史截图数据库无法写入：新的截图仍会保存为图片，但不会出现在历史记录中。</source>
        <translation>No se puede escribir en la base de datos del historial de capturas: las nuevas capturas se siguen guardando como imágenes, pero no aparecen en el historial.</translation>
    </message>
    <message>
        <source>历史截图数据库无法打开：缺少 Qt 的 SQLite 驱动（%1），请安装软件包 %2。新的截图仍会保存为图片，但历史记录、搜索和文字索引不可用。</source>
        <translation>No se puede abrir la base de datos del historial de capturas: falta el controlador SQLite de Qt (%1). Instale el paquete %2. Las nuevas capturas se siguen guardando como imágenes, pero el historial, su búsqueda y el índice de texto no están disponibles.</translation>
    </message>
    <message>
        <source>已恢复中断的录制</source>
        <translation>Grabación interrumpida recuperada</translation>
    </message>
    <message>
        <source>设置无法保存（磁盘空间不足或没有写入权限）：原来的设置文件保持不变，本次更改只在程序退出前有效。</source>
        <translation>No se pueden guardar los ajustes (disco lleno o sin permiso de escritura): el archivo de ajustes anterior no cambia y este cambio solo dura hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密（加密所用的密钥既不在系统密钥环中，也不在密钥文件 secret.key 中，或已损坏、无法读取），这些服务暂时不可用。加密的密钥仍保留在 ai_credentials.json 中；请在能访问系统密钥环的桌面会话中启动，或恢复密钥文件，或在 AI 服务设置中重新填写密钥。</source>
        <translation>Algunas claves de servicios de IA no se pueden descifrar (la clave con la que se cifraron no está ni en el llavero del escritorio ni en el archivo de clave secret.key, o está dañada o no se puede leer); estos servicios no están disponibles por ahora. Las claves cifradas siguen en ai_credentials.json: inicie el programa en una sesión de escritorio con acceso al llavero, restaure el archivo de clave o vuelva a introducir las claves en la configuración de servicios de IA.</translation>
    </message>
    <message>
        <source>设置文件</source>
        <translation>Archivos de ajustes</translation>
    </message>
    <message>
        <source>录制已停止，正在生成视频文件。
现在退出，这段录制会在下次启动程序时恢复，保存到：
%1

是否仍要退出程序？</source>
        <translation>La grabación se ha detenido y se está creando su archivo de vídeo.
Si sale ahora, esta grabación se recuperará la próxima vez que se inicie el programa y se guardará en:
%1

¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>上次的录制在程序退出时没有完成，已录制的内容已恢复并保存到：
%1</source>
        <translation>La última grabación no se había terminado cuando se cerró el programa. Lo grabado se ha recuperado y guardado en:
%1</translation>
    </message>
    <message>
        <source>系统密钥环还没有交出加密 AI 服务密钥所用的密钥（密钥环已锁定、拒绝访问或没有响应）。由密钥环加密的 AI 服务密钥在密钥环解锁之前无法使用，解锁后即可使用，无需重新启动；它们仍保留在 ai_credentials.json 中。在此之前新填写的密钥由密钥文件 secret.key 加密。</source>
        <translation>El llavero del sistema aún no ha entregado la clave que cifra las claves de los servicios de IA (el llavero está bloqueado, denegó el acceso o no responde). Las claves cifradas por el llavero no se pueden usar hasta desbloquearlo, y se pueden usar en cuanto se desbloquea, sin reiniciar; siguen en ai_credentials.json. Las claves que se introduzcan mientras tanto se cifran con el archivo de clave secret.key.</translation>
    </message>
    <message>
        <source>区域截图</source>
        <translation>Captura de región</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>上次中断的录制无法保存到保存文件夹、视频文件夹或主文件夹（无法写入或空间已满），暂时留在：
%1

请腾出空间后重新启动程序，或尽快把它复制到其他位置。</source>
        <translation>La grabación interrumpida la última vez no se puede guardar en la carpeta de guardado, la carpeta Vídeos ni la carpeta personal (no se puede escribir o está llena). Por ahora permanece en:
%1

Libere espacio y vuelva a iniciar el programa, o cópiela pronto a otro lugar.</translation>
    </message>
    <message>
        <source>中断的录制无法恢复</source>
        <translation>No se pudo recuperar la grabación interrumpida</translation>
    </message>
    <message>
        <source>显示器发生了变化，本次选区已取消。</source>
        <translation>Los monitores cambiaron, así que se canceló esta selección.</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上，录制已取消。</source>
        <translation>El área que se iba a grabar ya no está en ningún monitor. Se canceló la grabación.</translation>
    </message>
    <message>
        <source>显示器已变化</source>
        <translation>Los monitores cambiaron</translation>
    </message>
    <message>
        <source>录制中有部分片段已损坏，无法恢复。这些片段按原样保留在：
%1</source>
        <translation>Algunos segmentos de la grabación están dañados y no se pudieron recuperar. Se conservan tal cual en:
%1</translation>
    </message>
    <message>
        <source>上次中断的录制这次没能及时读取（系统繁忙），下次启动程序时会再次恢复。它暂时留在：
%1</source>
        <translation>Esta vez no se pudo leer a tiempo la grabación interrumpida (el sistema está ocupado); se recuperará la próxima vez que se inicie el programa. Mientras tanto permanece en:
%1</translation>
    </message>
    <message>
        <source>中断的录制只恢复了一部分</source>
        <translation>La grabación interrumpida solo se recuperó en parte</translation>
    </message>
    <message>
        <source>中断的录制将在下次启动时恢复</source>
        <translation>La grabación interrumpida se recuperará en el próximo inicio</translation>
    </message>
    <message>
        <source>您选择的路径与当前路径相同。</source>
        <translation>La carpeta elegida es la actual.</translation>
    </message>
    <message>
        <source>选择的文件夹不可写，请选择其他位置。</source>
        <translation>No se puede escribir en la carpeta elegida. Elija otra ubicación.</translation>
    </message>
    <message>
        <source>截图 (%1)</source>
        <translation>Captura (%1)</translation>
    </message>
    <message>
        <source>录制 (%1)</source>
        <translation>Grabar (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Extraer tabla (%1)</translation>
    </message>
    <message>
        <source>提取公式 (%1)</source>
        <translation>Extraer fórmula (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Traducir (%1)</translation>
    </message>
    <message>
        <source>解读 (%1)</source>
        <translation>Análisis inteligente (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>Chat con IA (%1)</translation>
    </message>
    <message>
        <source>再按 %1 停止录制
右键托盘图标也可停止</source>
        <translation>Pulse %1 de nuevo para detener la grabación
o haga clic derecho en el icono de la bandeja</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <source>区域录制已开始</source>
        <translation>Grabación de región iniciada</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>截图已保存到:
%1</source>
        <translation>La captura se guardó en:
%1</translation>
    </message>
    <message>
        <source>💬 QQ群：%1</source>
        <translation>💬 Grupo de QQ: %1</translation>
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
        <translation>¡Bienvenido al grupo de usuarios de Skarbo!

Grupo de QQ: %1
✅ El número del grupo se ha copiado al portapapeles

━━━━━━━━━━━━━━━━━━━━━━

• Informar de problemas y hacer sugerencias
• Obtener ayuda
• Conocer las novedades
</translation>
    </message>
    <message>
        <source>紧急重置 (%1)</source>
        <translation>Restablecimiento de emergencia (%1)</translation>
    </message>
    <message>
        <source>
⏳ 被其他程序占用的快捷键会在它放开后自动恢复</source>
        <translation>
⏳ Los atajos que usa otro programa se recuperan solos en cuanto los libera</translation>
    </message>
    <message>
        <source>请先完成当前的滚动截图，再开始新的滚动截图。</source>
        <translation>Termine la captura con desplazamiento actual antes de empezar otra.</translation>
    </message>
    <message>
        <source>此版本未配置更新检查地址，无法检查更新。</source>
        <translation>Esta versión no tiene configurada ninguna dirección para buscar actualizaciones, así que no puede buscarlas.</translation>
    </message>
</context>
<context>
    <name>MaskSettingsDialog</name>
    <message>
        <source>遮罩设置</source>
        <translation>Ajustes de máscara</translation>
    </message>
    <message>
        <source>启用截图遮罩</source>
        <translation>Activar máscara de captura</translation>
    </message>
    <message>
        <source>遮罩不透明度</source>
        <translation>Opacidad de la máscara</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>缺少必要的运行库（Visual C++ Redistributable）

请安装后重启程序：
</source>
        <translation>Falta una biblioteca de ejecución necesaria (Visual C++ Redistributable)

Instálela y reinicie el programa:
</translation>
    </message>
    <message>
        <source>OCR 初始化失败：%1

请检查模型文件是否完整</source>
        <translation>Error al iniciar el OCR: %1

Compruebe que los archivos del modelo estén completos</translation>
    </message>
    <message>
        <source>OCR 初始化失败（未知错误）

可能是缺少 Visual C++ Redistributable
请访问：</source>
        <translation>Error al iniciar el OCR (error desconocido)

Puede que falte Visual C++ Redistributable
Visite:</translation>
    </message>
    <message>
        <source>OCR 初始化失败，原因未知</source>
        <translation>Error al iniciar el OCR, causa desconocida</translation>
    </message>
    <message>
        <source>OCR 正在处理中，请稍候重试</source>
        <translation>OCR en curso, inténtelo en un momento</translation>
    </message>
</context>
<context>
    <name>OcrResultWindow</name>
    <message>
        <source>🔧 自定义</source>
        <translation>🔧 Personalizado</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 Servicio OCR local</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Mostrar imagen</translation>
    </message>
    <message>
        <source>复制文本到剪贴板 (Ctrl+C)</source>
        <translation>Copiar el texto al portapapeles (Ctrl+C)</translation>
    </message>
    <message>
        <source>切换到HTML（保留格式）</source>
        <translation>Cambiar a HTML (conserva el formato)</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶 (Ctrl+T)</source>
        <translation>Siempre visible sí/no (Ctrl+T)</translation>
    </message>
    <message>
        <source>保存图片到本地</source>
        <translation>Guardar la imagen en disco</translation>
    </message>
    <message>
        <source>切换到纯文本（可编辑）</source>
        <translation>Cambiar a texto sin formato (editable)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>No hay nada que copiar</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ Copiado</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Imagen WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>无法保存图片，请检查文件路径是否有效</source>
        <translation>No se puede guardar la imagen; compruebe la ruta del archivo</translation>
    </message>
    <message>
        <source>窗口已置顶，点击取消置顶 (Ctrl+T)</source>
        <translation>Ventana siempre visible; pulse para desactivarlo (Ctrl+T)</translation>
    </message>
    <message>
        <source>窗口未置顶，点击置顶 (Ctrl+T)</source>
        <translation>Ventana no fijada encima; pulse para activarlo (Ctrl+T)</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Restablecer diseño</translation>
    </message>
    <message>
        <source>📌 取消置顶</source>
        <translation>📌 Quitar siempre visible</translation>
    </message>
    <message>
        <source>📌 置顶窗口</source>
        <translation>📌 Siempre visible</translation>
    </message>
    <message>
        <source>📋 复制选中</source>
        <translation>📋 Copiar selección</translation>
    </message>
    <message>
        <source>📄 复制全部</source>
        <translation>📄 Copiar todo</translation>
    </message>
    <message>
        <source>📝 切换到纯文本（可编辑）</source>
        <translation>📝 Cambiar a texto sin formato (editable)</translation>
    </message>
    <message>
        <source>🌐 切换到HTML（保留格式）</source>
        <translation>🌐 Cambiar a HTML (conserva el formato)</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Ocultar imagen</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Mostrar imagen</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Ocultar panel de texto</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Mostrar panel de texto</translation>
    </message>
    <message>
        <source>Aa 显示OCR叠加</source>
        <translation>Aa Mostrar superposición OCR</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Resultado del reconocimiento</translation>
    </message>
    <message>
        <source>复制文本到剪贴板</source>
        <translation>Copiar el texto al portapapeles</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶</source>
        <translation>Siempre visible sí/no</translation>
    </message>
</context>
<context>
    <name>PipPreviewWindow</name>
    <message>
        <source>摄像头启动中...</source>
        <translation>Iniciando la cámara...</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>无法创建（%1）</source>
        <translation>no se puede crear (%1)</translation>
    </message>
    <message>
        <source>这个名称已被一个链接占用</source>
        <translation>un enlace ocupa este nombre</translation>
    </message>
    <message>
        <source>这个名称已被一个文件占用</source>
        <translation>un archivo ocupa este nombre</translation>
    </message>
    <message>
        <source>这个文件夹属于另一个用户</source>
        <translation>la carpeta pertenece a otro usuario</translation>
    </message>
    <message>
        <source>无法把这个文件夹设为仅自己可用</source>
        <translation>no se puede dejar la carpeta solo para usted</translation>
    </message>
    <message>
        <source>没有可用的临时文件夹，无法录制或处理视频。以下文件夹都不能使用：
%1

请在磁盘上腾出空间，或者删除、改名占用这些名称的文件或链接（或修正文件夹的所有者），然后重试。</source>
        <translation>No hay ninguna carpeta temporal disponible, así que no se pueden grabar ni procesar vídeos. Ninguna de estas carpetas se puede usar:
%1

Libere espacio en el disco, o elimine o cambie el nombre del archivo o enlace que ocupa estos nombres (o corrija el propietario de la carpeta) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>文件路径中含有换行符：%1</source>
        <translation>La ruta del archivo contiene un salto de línea: %1</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>AVI 视频</source>
        <translation>Vídeo AVI</translation>
    </message>
    <message>
        <source>保存 AVI 视频</source>
        <translation>Guardar vídeo AVI</translation>
    </message>
    <message>
        <source>MOV 视频</source>
        <translation>Vídeo MOV</translation>
    </message>
    <message>
        <source>保存 MOV 视频</source>
        <translation>Guardar vídeo MOV</translation>
    </message>
    <message>
        <source>WebM 视频</source>
        <translation>Vídeo WebM</translation>
    </message>
    <message>
        <source>保存 WebM 视频</source>
        <translation>Guardar vídeo WebM</translation>
    </message>
    <message>
        <source>GIF 动图</source>
        <translation>Animación GIF</translation>
    </message>
    <message>
        <source>保存 GIF 动图</source>
        <translation>Guardar animación GIF</translation>
    </message>
    <message>
        <source>MP3 音频</source>
        <translation>Audio MP3</translation>
    </message>
    <message>
        <source>保存 MP3 音频</source>
        <translation>Guardar audio MP3</translation>
    </message>
    <message>
        <source>WAV 音频</source>
        <translation>Audio WAV</translation>
    </message>
    <message>
        <source>保存 WAV 音频</source>
        <translation>Guardar audio WAV</translation>
    </message>
    <message>
        <source>FLAC 音频</source>
        <translation>Audio FLAC</translation>
    </message>
    <message>
        <source>保存 FLAC 音频</source>
        <translation>Guardar audio FLAC</translation>
    </message>
    <message>
        <source>AAC 音频</source>
        <translation>Audio AAC</translation>
    </message>
    <message>
        <source>保存 AAC 音频</source>
        <translation>Guardar audio AAC</translation>
    </message>
    <message>
        <source>OGG 音频</source>
        <translation>Audio OGG</translation>
    </message>
    <message>
        <source>保存 OGG 音频</source>
        <translation>Guardar audio OGG</translation>
    </message>
    <message>
        <source>MP4 视频</source>
        <translation>Vídeo MP4</translation>
    </message>
    <message>
        <source>保存 MP4 视频</source>
        <translation>Guardar vídeo MP4</translation>
    </message>
    <message>
        <source>&lt;h3&gt;检测到缺少运行时组件&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Faltan componentes de ejecución&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;程序需要以下系统运行库组件：&lt;/p&gt;</source>
        <translation>&lt;p&gt;El programa necesita las siguientes bibliotecas del sistema:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;这可能导致程序无法正常运行或崩溃。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sin ellas, el programa puede funcionar mal o cerrarse inesperadamente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;建议立即下载并安装缺少的运行库。&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Se recomienda descargar e instalar ya las bibliotecas que faltan.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;安装过程只需 1-2 分钟，安装后程序将正常运行。&lt;/p&gt;</source>
        <translation>&lt;p&gt;La instalación solo tarda 1-2 minutos; después el programa funcionará con normalidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skarbo - 缺少运行时组件</source>
        <translation>Skarbo - faltan componentes de ejecución</translation>
    </message>
    <message>
        <source>立即下载安装</source>
        <translation>Descargar e instalar</translation>
    </message>
    <message>
        <source>稍后提醒</source>
        <translation>Recordármelo más tarde</translation>
    </message>
</context>
<context>
    <name>RecorderControlWindow</name>
    <message>
        <source>无</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>录屏控制</source>
        <translation>Control de grabación</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Pausar grabación (%1)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>画笔工具</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>直线工具</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>箭头工具</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>样式（颜色和粗细）</source>
        <translation>Estilo (color y grosor)</translation>
    </message>
    <message>
        <source>正在处理录制文件，请稍候...</source>
        <translation>Procesando el archivo de grabación, espere...</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Confirmar cierre</translation>
    </message>
    <message>
        <source>录制正在进行中，关闭窗口将停止录制。
确定要关闭吗？</source>
        <translation>Hay una grabación en curso; cerrar la ventana la detendrá.
¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>性能：优秀 ✓
录制流畅，无需调整</source>
        <translation>Rendimiento: excelente ✓
Grabación fluida, no hace falta ajustar nada</translation>
    </message>
    <message>
        <source>性能：良好
轻微性能损失，可继续录制</source>
        <translation>Rendimiento: bueno
Ligera pérdida, puede seguir grabando</translation>
    </message>
    <message>
        <source>性能：一般
建议：
• 降低视频质量
• 关闭特效显示
自适应帧率正在自动调整</source>
        <translation>Rendimiento: regular
Sugerencias:
• bajar la calidad del vídeo
• desactivar los efectos en pantalla
Los FPS adaptativos se ajustan automáticamente</translation>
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
        <translation>Rendimiento: bajo ⚠
¡Se pierden muchos fotogramas! Optimice ya:

1. reducir la región grabada (lo más eficaz)
2. bajar la calidad del vídeo
3. ocultar clics y teclas
4. bajar los FPS objetivo (30→15fps)
5. cerrar otros programas

Los FPS adaptativos ya se ajustaron, pero un ajuste manual funciona mejor</translation>
    </message>
    <message>
        <source>恢复录制 (%1)</source>
        <translation>Reanudar grabación (%1)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Error de grabación</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>正在处理录制文件...</source>
        <translation>Procesando el archivo de grabación...</translation>
    </message>
    <message>
        <source>正在处理录制文件... %1%</source>
        <translation>Procesando el archivo de grabación... %1%</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Error de procesamiento</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RecordingFiles</name>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animación GIF (*.gif)</translation>
    </message>
    <message>
        <source>MKV 视频 (*.mkv)</source>
        <translation>Vídeo MKV (*.mkv)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>保存GIF</source>
        <translation>Guardar GIF</translation>
    </message>
    <message>
        <source>保存视频</source>
        <translation>Guardar vídeo</translation>
    </message>
</context>
<context>
    <name>RecordingFinishedDialog</name>
    <message>
        <source>录制完成</source>
        <translation>Grabación completada</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>%1 %2录制完成！</source>
        <translation>%1 ¡Grabación de %2 completada!</translation>
    </message>
    <message>
        <source>%1已保存到：</source>
        <translation>Archivo de %1 guardado en:</translation>
    </message>
    <message>
        <source>🖼️ 打开</source>
        <translation>🖼️ Abrir</translation>
    </message>
    <message>
        <source>▶️ 打开</source>
        <translation>▶️ Abrir</translation>
    </message>
    <message>
        <source>✂️ 编辑</source>
        <translation>✂️ Editar</translation>
    </message>
    <message>
        <source>📂 打开文件夹</source>
        <translation>📂 Abrir carpeta</translation>
    </message>
    <message>
        <source>GIF文件不支持编辑</source>
        <translation>Los archivos GIF no se pueden editar</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>¿Reproducir el vídeo recortado?</translation>
    </message>
</context>
<context>
    <name>RecordingHotkeyHintWindow</name>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>穿透</source>
        <translation>Paso del ratón</translation>
    </message>
    <message>
        <source>退出标注</source>
        <translation>Salir de la anotación</translation>
    </message>
</context>
<context>
    <name>RecordingSave</name>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>Esta ubicación es de solo lectura (disco o montaje de solo lectura); no se pueden escribir archivos en ella.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>No tiene permiso para escribir archivos en esta carpeta.</translation>
    </message>
    <message>
        <source>磁盘空间已满，请换一个位置或腾出空间后再试。</source>
        <translation>El disco está lleno. Elija otra ubicación o libere espacio e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>Esta carpeta no existe.</translation>
    </message>
    <message>
        <source>请检查路径是否有效，是否有写入权限。</source>
        <translation>Compruebe que la ruta sea válida y tenga permiso de escritura.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>无法保存文件到：
%1

%2</source>
        <translation>No se puede guardar el archivo en:
%1

%2</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存。</source>
        <translation>La grabación no se ha perdido. Elija otra ubicación para guardarla.</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存；取消则保存到：
%1</source>
        <translation>La grabación no se ha perdido. Elija otra ubicación para guardarla; si cancela, se guardará en:
%1</translation>
    </message>
    <message>
        <source>选择其他位置...</source>
        <translation>Elegir otra ubicación...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>录制已保留</source>
        <translation>Grabación conservada</translation>
    </message>
    <message>
        <source>录制没有保存到所选的位置，已保存到：
%1</source>
        <translation>La grabación no se guardó en la ubicación elegida. Se guardó en:
%1</translation>
    </message>
    <message>
        <source>录制无法保存到视频文件夹或主文件夹，暂时留在：
%1

临时文件夹会在关机后清空，请尽快把它复制到其他位置。</source>
        <translation>No se pudo guardar la grabación en la carpeta Vídeos ni en la carpeta personal. Por ahora queda en:
%1

La carpeta temporal se vacía al apagar; copie el archivo a otro lugar cuanto antes.</translation>
    </message>
    <message>
        <source>录制提前结束</source>
        <translation>La grabación terminó antes</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsWidget</name>
    <message>
        <source>🔍 正在检测...</source>
        <translation>🔍 Detectando...</translation>
    </message>
    <message>
        <source>不使用摄像头</source>
        <translation>Sin cámara</translation>
    </message>
    <message>
        <source>✅ 检测到 %1 个摄像头</source>
        <translation>✅ %1 cámara(s) detectada(s)</translation>
    </message>
    <message>
        <source>❌ 未检测到摄像头</source>
        <translation>❌ No se detectó ninguna cámara</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Error de vista previa</translation>
    </message>
    <message>
        <source>请先选择一个摄像头设备</source>
        <translation>Elija primero una cámara</translation>
    </message>
    <message>
        <source>🔍 正在预览...</source>
        <translation>🔍 Vista previa...</translation>
    </message>
    <message>
        <source>❌ 摄像头启动失败</source>
        <translation>❌ Error al iniciar la cámara</translation>
    </message>
    <message>
        <source>无法获取摄像头图像帧！

请检查摄像头是否正常工作。</source>
        <translation>¡No se pudo obtener ninguna imagen de la cámara!

Compruebe que la cámara funcione.</translation>
    </message>
    <message>
        <source>❌ 预览失败</source>
        <translation>❌ Error de vista previa</translation>
    </message>
    <message>
        <source>✅ 预览成功</source>
        <translation>✅ Vista previa correcta</translation>
    </message>
    <message>
        <source>📹 摄像头预览</source>
        <translation>📹 Vista previa de la cámara</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>🔍 正在检测编码器...</source>
        <translation>🔍 Detectando codificadores...</translation>
    </message>
    <message>
        <source>🔍 正在测试 %1 ...</source>
        <translation>🔍 Probando %1 ...</translation>
    </message>
    <message>
        <source>
可用：%1</source>
        <translation>
Disponibles: %1</translation>
    </message>
    <message>
        <source>❌ 未检测到任何可用编码器</source>
        <translation>❌ No se detectó ningún codificador disponible</translation>
    </message>
    <message>
        <source>✅ 推荐：%1</source>
        <translation>✅ Recomendado: %1</translation>
    </message>
    <message>
        <source>ℹ️ 硬件编码不可用，将使用 CPU编码</source>
        <translation>ℹ️ Codificación por hardware no disponible; se usará la CPU</translation>
    </message>
    <message>
        <source>✅ 当前：%1</source>
        <translation>✅ Actual: %1</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Actual: %1</translation>
    </message>
    <message>
        <source>🎬 视频质量</source>
        <translation>🎬 Calidad de vídeo</translation>
    </message>
    <message>
        <source>清晰（文件较大，质量最好）</source>
        <translation>Nítida (archivo más grande, mejor calidad)</translation>
    </message>
    <message>
        <source>均衡（推荐，文件适中）</source>
        <translation>Equilibrada (recomendado, tamaño medio)</translation>
    </message>
    <message>
        <source>压缩（文件最小，质量稍降）</source>
        <translation>Comprimida (archivo mínimo, algo menos de calidad)</translation>
    </message>
    <message>
        <source>🔊 录制声音</source>
        <translation>🔊 Grabar sonido</translation>
    </message>
    <message>
        <source>静音（无声音）</source>
        <translation>Silencio (sin sonido)</translation>
    </message>
    <message>
        <source>系统声音（推荐）</source>
        <translation>Sonido del sistema (recomendado)</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>系统声音 + 麦克风</source>
        <translation>Sonido del sistema + micrófono</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Detectar micrófonos</translation>
    </message>
    <message>
        <source>录音测试</source>
        <translation>Prueba de grabación</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>未检测</source>
        <translation>Sin detectar</translation>
    </message>
    <message>
        <source>📼 输出格式</source>
        <translation>📼 Formato de salida</translation>
    </message>
    <message>
        <source>MP4 视频（推荐，兼容性好）</source>
        <translation>Vídeo MP4 (recomendado, muy compatible)</translation>
    </message>
    <message>
        <source>MKV 视频（高级，可靠性更好）</source>
        <translation>Vídeo MKV (avanzado, más fiable)</translation>
    </message>
    <message>
        <source>GIF 动图（仅区域录制）</source>
        <translation>Animación GIF (solo grabación de región)</translation>
    </message>
    <message>
        <source>🎨 GIF 高级设置</source>
        <translation>🎨 Ajustes avanzados de GIF</translation>
    </message>
    <message>
        <source>GIF 最大宽度：</source>
        <translation>Ancho máximo del GIF:</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>(0 = 不限制，原始尺寸)</source>
        <translation>(0 = sin límite, tamaño original)</translation>
    </message>
    <message>
        <source>启用高质量调色板（色彩更好，文件稍大）</source>
        <translation>Paleta de alta calidad (mejores colores, archivo algo mayor)</translation>
    </message>
    <message>
        <source>💡 说明：
• 限制宽度可以减小 GIF 文件大小
• 高质量调色板会让 GIF 色彩更丰富，但文件稍大
• 0（不限制）会根据视频质量自动选择最佳分辨率
  - 压缩: 最大 800px
  - 均衡: 最大 1280px (推荐)
  - 清晰: 最大 1920px</source>
        <translation>💡 Notas:
• limitar el ancho reduce el tamaño del GIF
• la paleta de alta calidad da colores más ricos, con un archivo algo mayor
• 0 (sin límite) elige la mejor resolución según la calidad de vídeo
  - comprimida: máximo 800px
  - equilibrada: máximo 1280px (recomendado)
  - nítida: máximo 1920px</translation>
    </message>
    <message>
        <source>🎯 录制模式</source>
        <translation>🎯 Modo de grabación</translation>
    </message>
    <message>
        <source>区域录制（选择特定区域）</source>
        <translation>Región (una región elegida)</translation>
    </message>
    <message>
        <source>全屏录制（整个屏幕）</source>
        <translation>Pantalla completa (toda la pantalla)</translation>
    </message>
    <message>
        <source>🎞️ 帧率（每秒帧数）</source>
        <translation>🎞️ FPS (fotogramas por segundo)</translation>
    </message>
    <message>
        <source>帧率：</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>6fps（超低帧率，文件最小）</source>
        <translation>6fps (muy bajo, archivo mínimo)</translation>
    </message>
    <message>
        <source>10 fps（省性能）</source>
        <translation>10 fps (ahorra recursos)</translation>
    </message>
    <message>
        <source>15 fps（✨视频推荐，清晰流畅）</source>
        <translation>15 fps (✨recomendado, nítido y fluido)</translation>
    </message>
    <message>
        <source>20 fps（更流畅）</source>
        <translation>20 fps (más fluido)</translation>
    </message>
    <message>
        <source>30 fps（最流畅，高性能）</source>
        <translation>30 fps (lo más fluido, equipo potente)</translation>
    </message>
    <message>
        <source>💡 提示：15fps适合大多数场景，音视频自动同步保证流畅</source>
        <translation>💡 15fps sirve para casi todo; audio y vídeo sincronizados</translation>
    </message>
    <message>
        <source>禁用自适应帧率（强制保持设定帧率）</source>
        <translation>Desactivar FPS adaptativos (forzar los FPS elegidos)</translation>
    </message>
    <message>
        <source>默认情况下，如果系统性能不足，会自动降低帧率以保证录制流畅。
启用此选项可强制保持设定的帧率，但可能导致掉帧或卡顿。
推荐：性能较好的电脑可以启用此选项以获得稳定帧率。</source>
        <translation>Por defecto, si el equipo no da abasto, los FPS bajan automáticamente para que la grabación sea fluida.
Esta opción fuerza los FPS elegidos, aunque puede provocar pérdida de fotogramas o tirones.
Recomendado: actívela en equipos potentes para unos FPS estables.</translation>
    </message>
    <message>
        <source>优先使用硬件编码（推荐，降低CPU占用）</source>
        <translation>Codificación por hardware (recomendado, menos CPU)</translation>
    </message>
    <message>
        <source>如遇花屏/黑屏/启动失败，可关闭后使用兼容模式（CPU编码）</source>
        <translation>Si hay imagen corrupta, pantalla negra o fallo al iniciar, desactívelo para usar el modo compatible (CPU)</translation>
    </message>
    <message>
        <source>🔍 检测可用编码器</source>
        <translation>🔍 Detectar codificadores</translation>
    </message>
    <message>
        <source>录制效果</source>
        <translation>Efectos de grabación</translation>
    </message>
    <message>
        <source>录制时显示鼠标光标</source>
        <translation>Mostrar el cursor del ratón</translation>
    </message>
    <message>
        <source>在录制的视频中绘制鼠标光标，关闭后视频中不显示鼠标</source>
        <translation>Dibujar el cursor en el vídeo; si se desactiva, el ratón no aparece</translation>
    </message>
    <message>
        <source>录制时显示鼠标点击位置（圆圈动画）</source>
        <translation>Mostrar los clics del ratón (círculo animado)</translation>
    </message>
    <message>
        <source>录制时显示键盘按键（底部居中大字显示）</source>
        <translation>Teclas pulsadas (grandes, abajo)</translation>
    </message>
    <message>
        <source>全屏录制时显示快捷键提示窗口</source>
        <translation>Mostrar la ayuda de atajos en pantalla completa</translation>
    </message>
    <message>
        <source>全屏录制时显示控制工具栏（不被录入）</source>
        <translation>Barra de control a pantalla completa (no se graba)</translation>
    </message>
    <message>
        <source>📸 录制时截图</source>
        <translation>📸 Captura durante la grabación</translation>
    </message>
    <message>
        <source>录制时允许截图</source>
        <translation>Permitir capturas durante la grabación</translation>
    </message>
    <message>
        <source>💡 说明：
• ✅ 截图UI会被录制到视频中
• ✅ 适合制作软件教程
• ⚠️ 视频标注功能将不可用</source>
        <translation>💡 Notas:
• ✅ la interfaz de captura aparece en el vídeo
• ✅ útil para tutoriales
• ⚠️ la anotación del vídeo no estará disponible</translation>
    </message>
    <message>
        <source>📹 摄像头（画中画）</source>
        <translation>📹 Cámara (imagen en imagen)</translation>
    </message>
    <message>
        <source>启用画中画（仅全屏录制）</source>
        <translation>Activar imagen en imagen (solo pantalla completa)</translation>
    </message>
    <message>
        <source>选择摄像头:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>请先检测摄像头</source>
        <translation>Detecte primero las cámaras</translation>
    </message>
    <message>
        <source>🔍 检测摄像头</source>
        <translation>🔍 Detectar</translation>
    </message>
    <message>
        <source>👁️ 预览摄像头</source>
        <translation>👁️ Vista previa</translation>
    </message>
    <message>
        <source>🔉 音量控制</source>
        <translation>🔉 Volumen</translation>
    </message>
    <message>
        <source>🔊 系统声音:</source>
        <translation>🔊 Sonido del sistema:</translation>
    </message>
    <message>
        <source>🎤 麦克风:</source>
        <translation>🎤 Micrófono:</translation>
    </message>
    <message>
        <source>未检测（点击按钮检测可用编码器）</source>
        <translation>Sin detectar (pulse el botón)</translation>
    </message>
    <message>
        <source>❌ 麦克风权限未开启，请在系统设置中允许</source>
        <translation>❌ El acceso al micrófono está desactivado; permítalo en la configuración del sistema</translation>
    </message>
    <message>
        <source>❌ 未检测到麦克风设备</source>
        <translation>❌ No se detectó ningún micrófono</translation>
    </message>
    <message>
        <source>🔍 正在检测麦克风...</source>
        <translation>🔍 Detectando el micrófono...</translation>
    </message>
    <message>
        <source>✅ 已检测到：%1</source>
        <translation>✅ Detectado: %1</translation>
    </message>
    <message>
        <source>🎙️ 正在录音测试...</source>
        <translation>🎙️ Grabación de prueba...</translation>
    </message>
    <message>
        <source>❌ 录音测试启动失败</source>
        <translation>❌ No se pudo iniciar la grabación de prueba</translation>
    </message>
    <message>
        <source>❌ 录音测试超时</source>
        <translation>❌ La grabación de prueba agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>✅ 录音正常</source>
        <translation>✅ La grabación funciona</translation>
    </message>
    <message>
        <source>⚠️ 录音无声或失败</source>
        <translation>⚠️ La grabación está en silencio o ha fallado</translation>
    </message>
    <message>
        <source>摄像头测试失败</source>
        <translation>Error en la prueba de la cámara</translation>
    </message>
    <message>
        <source>无法启动摄像头！

可能原因：
1. 摄像头被其他程序占用
2. 摄像头权限不足
3. 摄像头驱动异常</source>
        <translation>¡No se puede iniciar la cámara!

Posibles causas:
1. Otro programa está usando la cámara
2. Permisos insuficientes para la cámara
3. Problema con el controlador de la cámara</translation>
    </message>
    <message>
        <source>✅ 摄像头工作正常
📷 %1
📐 分辨率：%2 x %3</source>
        <translation>✅ La cámara funciona correctamente
📷 %1
📐 Resolución: %2 x %3</translation>
    </message>
    <message>
        <source>h264_nvenc（NVIDIA GPU加速）</source>
        <translation>h264_nvenc (aceleración por GPU NVIDIA)</translation>
    </message>
    <message>
        <source>h264_qsv（Intel GPU加速）</source>
        <translation>h264_qsv (aceleración por GPU Intel)</translation>
    </message>
    <message>
        <source>h264_amf（AMD GPU加速）</source>
        <translation>h264_amf (aceleración por GPU AMD)</translation>
    </message>
    <message>
        <source>libx264（CPU编码）</source>
        <translation>libx264 (codificación por CPU)</translation>
    </message>
</context>
<context>
    <name>RegionSelector</name>
    <message>
        <source>Shift:切格式 C:复制色值</source>
        <translation>Mayús: formato  C: copiar color</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>¡Copiado al portapapeles!</translation>
    </message>
    <message>
        <source>拖拽选区，C取色，Tab切换，ESC取消</source>
        <translation>Arrastre para seleccionar, C color, Tab cambiar, Esc cancelar</translation>
    </message>
    <message>
        <source>Tab/滚轮切换，单击/Enter确认，ESC取消</source>
        <translation>Tab/rueda cambiar, clic/Intro confirmar, Esc cancelar</translation>
    </message>
    <message>
        <source>拖拽选择区域，ESC取消</source>
        <translation>Arrastre para elegir una región, Esc cancelar</translation>
    </message>
    <message>
        <source>拖拽边框调整，ESC取消</source>
        <translation>Arrastre los bordes para ajustar, Esc cancelar</translation>
    </message>
    <message>
        <source>无检测</source>
        <translation>Sin detección</translation>
    </message>
    <message>
        <source>仅元素模式</source>
        <translation>Solo elementos</translation>
    </message>
    <message>
        <source>仅窗口模式</source>
        <translation>Solo ventanas</translation>
    </message>
    <message>
        <source>检测模式: %1</source>
        <translation>Detección: %1</translation>
    </message>
    <message>
        <source>拖拽选区，ESC取消</source>
        <translation>Arrastre para seleccionar, Esc cancelar</translation>
    </message>
    <message>
        <source>·Tab切换</source>
        <translation>· Tab cambiar</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>暂停录制</source>
        <translation>Pausar grabación</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>恢复鼠标穿透（按Esc）</source>
        <translation>Restaurar el paso del ratón (Esc)</translation>
    </message>
    <message>
        <source>直线标注</source>
        <translation>Anotar con línea</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Anotar con flecha</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Anotar con círculo</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Anotar con rectángulo</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Deshacer anotación</translation>
    </message>
    <message>
        <source>⚪ 准备录制</source>
        <translation>⚪ Listo para grabar</translation>
    </message>
    <message>
        <source>🔴 录制中</source>
        <translation>🔴 Grabando</translation>
    </message>
    <message>
        <source>⏸️ 已暂停</source>
        <translation>⏸️ En pausa</translation>
    </message>
    <message>
        <source>恢复录制</source>
        <translation>Reanudar grabación</translation>
    </message>
    <message>
        <source>⏳ 正在处理...</source>
        <translation>⏳ Procesando...</translation>
    </message>
    <message>
        <source>恢复鼠标穿透</source>
        <translation>Restaurar el paso del ratón</translation>
    </message>
    <message>
        <source>拖拽选区，Tab切换，ESC取消</source>
        <translation>Arrastre para seleccionar, Tab cambiar, Esc cancelar</translation>
    </message>
</context>
<context>
    <name>ReplyErrorText</name>
    <message>
        <source>请求无效</source>
        <translation>Solicitud no válida</translation>
    </message>
    <message>
        <source>认证失败</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>访问被拒绝</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>地址不存在</source>
        <translation>La dirección no existe</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tiempo de espera de la solicitud agotado</translation>
    </message>
    <message>
        <source>请求内容过大</source>
        <translation>Solicitud demasiado grande</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Demasiadas solicitudes</translation>
    </message>
    <message>
        <source>服务器内部错误</source>
        <translation>Error interno del servidor</translation>
    </message>
    <message>
        <source>网关错误</source>
        <translation>Error de puerta de enlace</translation>
    </message>
    <message>
        <source>服务暂时不可用</source>
        <translation>Servicio no disponible temporalmente</translation>
    </message>
    <message>
        <source>网关超时</source>
        <translation>Tiempo de espera de la puerta de enlace agotado</translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <source>请求被拒绝</source>
        <translation>Solicitud rechazada</translation>
    </message>
    <message>
        <source>服务器返回 HTTP %1（%2）</source>
        <translation>El servidor devolvió HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查服务地址和端口</source>
        <translation>Conexión rechazada. Compruebe la dirección y el puerto del servicio</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>El servidor cerró la conexión</translation>
    </message>
    <message>
        <source>找不到服务器，请检查服务地址</source>
        <translation>No se encontró el servidor. Compruebe la dirección del servicio</translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation>Se agotó el tiempo de conexión con el servidor</translation>
    </message>
    <message>
        <source>服务器在规定时间内没有响应</source>
        <translation>El servicio no respondió a tiempo</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Error de conexión SSL. Compruebe la red</translation>
    </message>
    <message>
        <source>网络连接中断</source>
        <translation>Se interrumpió la conexión de red</translation>
    </message>
    <message>
        <source>重定向次数过多，请检查服务地址</source>
        <translation>Demasiadas redirecciones. Compruebe la dirección del servicio</translation>
    </message>
    <message>
        <source>不支持的地址协议，请检查服务地址</source>
        <translation>Protocolo de dirección no compatible. Compruebe la dirección del servicio</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接</source>
        <translation>No se pudo conectar a través del servidor proxy</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>No se pudo leer la respuesta del servidor</translation>
    </message>
    <message>
        <source>网络连接失败（错误 %1）</source>
        <translation>Error de conexión de red (error %1)</translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <source>下划线 (_)</source>
        <translation>Guion bajo (_)</translation>
    </message>
    <message>
        <source>短横线 (-)</source>
        <translation>Guion (-)</translation>
    </message>
    <message>
        <source>点号 (.)</source>
        <translation>Punto (.)</translation>
    </message>
    <message>
        <source>空格 ( )</source>
        <translation>Espacio ( )</translation>
    </message>
    <message>
        <source>无分隔符</source>
        <translation>Sin separador</translation>
    </message>
    <message>
        <source>文件名前缀：</source>
        <translation>Prefijo del nombre:</translation>
    </message>
    <message>
        <source>分隔符：</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>日期格式：</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>💡 预览：</source>
        <translation>💡 Vista previa:</translation>
    </message>
    <message>
        <source>图片保存设置</source>
        <translation>Guardado de imágenes</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg)</source>
        <translation>Imagen JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>Imagen WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>GIF 图片 (*.gif)</source>
        <translation>Imagen GIF (*.gif)</translation>
    </message>
    <message>
        <source>默认保存格式：</source>
        <translation>Formato predeterminado:</translation>
    </message>
    <message>
        <source>图片质量：</source>
        <translation>Calidad de imagen:</translation>
    </message>
    <message>
        <source>提示：仅对 JPEG 和 WebP 格式有效。质量越高，图片越清晰，文件越大。双击滑块恢复默认值（90%）。</source>
        <translation>Solo para JPEG y WebP. A mayor calidad, imagen más nítida y archivo más grande. Doble clic en el control deslizante para volver al valor predeterminado (90%).</translation>
    </message>
    <message>
        <source>Skarbo_截图</source>
        <translation>Skarbo_截图</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用各功能的默认前缀（如 Skarbo_screenshot）</source>
        <translation>💡 Sin prefijo, cada función usa su prefijo predeterminado (p. ej. Skarbo_screenshot)</translation>
    </message>
    <message>
        <source>📁 视频保存设置</source>
        <translation>📁 Guardado de vídeos</translation>
    </message>
    <message>
        <source>Skarbo_录屏</source>
        <translation>Skarbo_录屏</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用默认前缀：Skarbo_录屏</source>
        <translation>💡 Sin prefijo, se usa el prefijo predeterminado: Skarbo_录屏</translation>
    </message>
    <message>
        <source>历史截图管理</source>
        <translation>Historial de capturas</translation>
    </message>
    <message>
        <source>不保留</source>
        <translation>No conservar</translation>
    </message>
    <message>
        <source>永久保留</source>
        <translation>Conservar siempre</translation>
    </message>
    <message>
        <source>保留一周</source>
        <translation>Conservar una semana</translation>
    </message>
    <message>
        <source>保留一个月</source>
        <translation>Conservar un mes</translation>
    </message>
    <message>
        <source>保留三个月</source>
        <translation>Conservar tres meses</translation>
    </message>
    <message>
        <source>历史保留策略：</source>
        <translation>Conservación del historial:</translation>
    </message>
    <message>
        <source>💡 设置后，打开历史截图浏览时会自动在后台清理超期的截图文件</source>
        <translation>💡 Las capturas caducadas se borran en segundo plano al abrir el historial</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>确认替换</source>
        <translation>Confirmar reemplazo</translation>
    </message>
    <message>
        <source>“%1”已存在。
要替换它吗？</source>
        <translation>«%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>所在文件夹：%1
替换后原来的文件将无法恢复。</source>
        <translation>Carpeta: %1
Una vez reemplazado, el archivo original no se podrá recuperar.</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>另选文件名</source>
        <translation>Elegir otro nombre</translation>
    </message>
    <message>
        <source>无法把图片写成这种格式。</source>
        <translation>No se puede escribir la imagen en este formato.</translation>
    </message>
    <message>
        <source>磁盘空间已满。</source>
        <translation>El disco está lleno (no queda espacio en el dispositivo).</translation>
    </message>
    <message>
        <source>文件超过了这个位置允许的大小。</source>
        <translation>El archivo supera el tamaño permitido en esta ubicación.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>No tiene permiso para escribir archivos en esta carpeta.</translation>
    </message>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>Esta ubicación es de solo lectura (disco o montaje de solo lectura); no se pueden escribir archivos en ella.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>Esta carpeta no existe.</translation>
    </message>
    <message>
        <source>原因不明。</source>
        <translation>Se desconoce la causa.</translation>
    </message>
    <message>
        <source>系统的说明：%1</source>
        <translation>El sistema indica: %1</translation>
    </message>
    <message>
        <source>无法写入：%1
原因：%2

图片没有丢失，请另选一个位置保存。</source>
        <translation>No se pudo escribir: %1
Causa: %2

La imagen no se ha perdido: elija otra ubicación para guardarla.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>录制区域未设置</source>
        <translation>Región de grabación no definida</translation>
    </message>
    <message>
        <source>输出路径未设置</source>
        <translation>Ruta de salida no definida</translation>
    </message>
    <message>
        <source>无法启动视频编码器</source>
        <translation>No se puede iniciar el codificador de vídeo</translation>
    </message>
    <message>
        <source>未检测到摄像头，无法启用画中画录制。
请连接摄像头后重试。</source>
        <translation>No se detectó ninguna cámara; no se puede activar imagen en imagen.
Conecte una cámara y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>性能警告</source>
        <translation>Aviso de rendimiento</translation>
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
        <translation>Está grabando a pantalla completa sin codificador por hardware configurado.

Estado actual:
• resolución: %1x%2
• codificador: software en CPU (libx264)
• resultado previsto: sistema lento, pérdida de fotogramas

Muy recomendable:
1. Ajustes → Grabación → 🔍 Detectar codificadores disponibles
2. actualizar el controlador gráfico (NVIDIA/Intel/AMD)
3. o grabar una región en lugar de toda la pantalla

Si aun así quiere grabar, baje a 15fps y la calidad a &apos;Comprimida&apos;</translation>
    </message>
    <message>
        <source>处理中: %1/%2秒</source>
        <translation>Procesando: %1/%2 s</translation>
    </message>
    <message>
        <source>未获得麦克风权限，无法录制麦克风声音。

请在系统的声音设置中确认输入设备可用，并允许 Skarbo 或 ffmpeg 访问麦克风。

修改后请重启应用再试。</source>
        <translation>Sin permiso para el micrófono; no se puede grabar su sonido.

Compruebe en los ajustes de sonido del sistema que la entrada esté disponible y que Skarbo o ffmpeg puedan usar el micrófono.

Después reinicie la aplicación y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制已停止。已录制的内容会被保留。</source>
        <translation>El codificador de vídeo (ffmpeg) se cerró inesperadamente y la grabación se detuvo. Lo grabado se conserva.</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>请稍候...
组件下载完成后即可使用录屏功能。</source>
        <translation>Espere...
La grabación de pantalla estará disponible al terminar la descarga del componente.</translation>
    </message>
    <message>
        <source>下载录制组件</source>
        <translation>Descargar componente de grabación</translation>
    </message>
    <message>
        <source>屏幕录制功能需要下载视频编码工具（约 94MB）</source>
        <translation>La grabación de pantalla necesita descargar una herramienta de codificación de vídeo (unos 94 MB)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>Se descarga una sola vez y luego funciona sin conexión

Puede seguir usando otras funciones durante la descarga; se le avisará al terminar.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Descargar ahora</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>没有录制任何帧</source>
        <translation>No se grabó ningún fotograma</translation>
    </message>
    <message>
        <source>视频分段合并失败</source>
        <translation>Error al unir los segmentos de vídeo</translation>
    </message>
    <message>
        <source>

已录制的分段保存在：
%1</source>
        <translation>

Los segmentos grabados están en:
%1</translation>
    </message>
    <message>
        <source>视频文件生成失败</source>
        <translation>Error al generar el archivo de vídeo</translation>
    </message>
    <message>
        <source>视频处理失败</source>
        <translation>Error al procesar el vídeo</translation>
    </message>
    <message>
        <source>正在处理视频...</source>
        <translation>Procesando el vídeo...</translation>
    </message>
    <message>
        <source>处理完成</source>
        <translation>Procesamiento completado</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Error de procesamiento</translation>
    </message>
    <message>
        <source>正在转码GIF...</source>
        <translation>Convirtiendo a GIF...</translation>
    </message>
    <message>
        <source>无法启动GIF转码</source>
        <translation>No se puede iniciar la conversión a GIF</translation>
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
        <translation>Error al convertir a GIF: memoria insuficiente

Sugerencias:
1. grabar 60 segundos como máximo
2. bajar la resolución
3. cerrar programas que usen mucha memoria
4. usar MP4 en lugar de GIF</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>GIF转码失败：参数错误

可能是视频格式不兼容，请尝试重新录制</source>
        <translation>Error al convertir a GIF: parámetro incorrecto

Quizá el formato de vídeo no sea compatible; vuelva a grabar</translation>
    </message>
    <message>
        <source>GIF转码失败

错误代码: %1</source>
        <translation>Error al convertir a GIF

Código de error: %1</translation>
    </message>
    <message>
        <source>GIF转码失败：输出文件为空</source>
        <translation>Error al convertir a GIF: archivo de salida vacío</translation>
    </message>
    <message>
        <source>GIF转码完成</source>
        <translation>Conversión a GIF completada</translation>
    </message>
    <message>
        <source>GIF转码失败</source>
        <translation>Error al convertir a GIF</translation>
    </message>
    <message>
        <source>正在处理音视频...</source>
        <translation>Procesando audio y vídeo...</translation>
    </message>
    <message>
        <source>正在处理双音频混合...</source>
        <translation>Mezclando las dos pistas de audio...</translation>
    </message>
    <message>
        <source>视频处理完成</source>
        <translation>Procesamiento del vídeo completado</translation>
    </message>
    <message>
        <source>摄像头预热失败，无法开启画中画录制。</source>
        <translation>La cámara no se pudo preparar; no se puede iniciar la grabación con imagen en imagen.</translation>
    </message>
    <message>
        <source>无法启动摄像头，画中画录制失败。
请检查摄像头是否被其他程序占用。</source>
        <translation>No se puede iniciar la cámara; la grabación con imagen en imagen falló.
Compruebe si otro programa está usando la cámara.</translation>
    </message>
    <message>
        <source>摄像头启动失败，无法开启画中画录制。
请检查摄像头是否被其他程序占用。</source>
        <translation>La cámara no se inició; no se puede iniciar la grabación con imagen en imagen.
Compruebe si otro programa está usando la cámara.</translation>
    </message>
    <message>
        <source>

没有可以保留的录制内容。</source>
        <translation>

No hay nada grabado que se pueda conservar.</translation>
    </message>
    <message>
        <source>

已录制的视频（%1 秒）保存在：
%2</source>
        <translation>

El vídeo grabado (%1 s) se conserva en:
%2</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制已停止。已录制的内容会被保留。</source>
        <translation>El disco está lleno: el vídeo no puede seguir escribiéndose y la grabación se ha detenido. Lo grabado se conserva.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存：只保存了 %1 秒，共录制 %2 秒。</source>
        <translation>El codificador de vídeo (ffmpeg) no respondió al detenerse y el final de la grabación no se guardó: solo se conservaron %1 s de los %2 s grabados.</translation>
    </message>
    <message>
        <source>磁盘空间已满。
%1</source>
        <translation>El disco está lleno.
%1</translation>
    </message>
    <message>
        <source>已保存 %1 秒，共录制 %2 秒。</source>
        <translation>Se guardaron %1 s de los %2 s grabados.</translation>
    </message>
    <message>
        <source>共录制 %1 秒。</source>
        <translation>Se grabaron %1 s.</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制提前结束。</source>
        <translation>El disco está lleno: el vídeo no se pudo seguir escribiendo, así que la grabación terminó antes.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制提前结束。</source>
        <translation>El codificador de vídeo (ffmpeg) se cerró inesperadamente, así que la grabación terminó antes.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存。</source>
        <translation>El codificador de vídeo (ffmpeg) no respondió al detenerse, así que el final de la grabación no se guardó.</translation>
    </message>
    <message>
        <source>磁盘空间已满，录制的结尾没有写入。</source>
        <translation>El disco está lleno, así que el final de la grabación no se pudo escribir.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）出错，录制的结尾没有保存。</source>
        <translation>El codificador de vídeo (ffmpeg) falló, así que el final de la grabación no se guardó.</translation>
    </message>
    <message>
        <source>

录制的视频暂时无法读取，已保留在：
%1</source>
        <translation>

El vídeo grabado no se puede leer por ahora; se conserva en:
%1</translation>
    </message>
    <message>
        <source>音视频混合失败</source>
        <translation>No se pudo mezclar el audio y el vídeo</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上（显示器已断开或分辨率已改变），录制已自动停止。</source>
        <translation>El área grabada ya no está en ningún monitor (se desconectó un monitor o cambió su resolución), así que la grabación se detuvo.</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditWindow</name>
    <message>
        <source>序号已重置为 1</source>
        <translation>Numeración reiniciada a 1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Grosor: %1px</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR en curso</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>El reconocimiento de texto anterior aún no ha terminado; inténtelo en un momento.</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Descargar modelo OCR</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>El reconocimiento de texto OCR necesita descargar un modelo (unos 18 MB)</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>El reconocimiento de texto OCR no está disponible por ahora</translation>
    </message>
    <message>
        <source>❌ 识别失败：</source>
        <translation>❌ Error de reconocimiento: </translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置</source>
        <translation>❌ Cuota de reconocimiento en la nube agotada; se renueva mañana</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>Error de reconocimiento OCR</translation>
    </message>
    <message>
        <source>❌ 未识别到文字</source>
        <translation>❌ No se reconoció texto</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Función no disponible</translation>
    </message>
    <message>
        <source>二维码/条形码识别功能需要 libzbar.so.0。
请确保该文件位于程序目录中。</source>
        <translation>El reconocimiento de códigos QR y de barras necesita libzbar.so.0.
Compruebe que el archivo esté en la carpeta del programa.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Resultado del reconocimiento</translation>
    </message>
    <message>
        <source>未检测到二维码或条形码。</source>
        <translation>No se detectó ningún código QR ni de barras.</translation>
    </message>
    <message>
        <source>LaTeX公式提取</source>
        <translation>Extracción de fórmula LaTeX</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Cuota gratuita de hoy agotada; se renueva mañana</translation>
    </message>
    <message>
        <source>表格提取</source>
        <translation>Extracción de tabla</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Error de traducción</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Datos de captura no válidos, vuelva a capturar.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR en curso, inténtelo en un momento</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，翻译失败，明日重置</source>
        <translation>❌ Cuota de reconocimiento en la nube agotada; no se pudo traducir; se renueva mañana</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>Reconocimiento OCR completado</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>No se reconoció texto</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Texto reconocido copiado al portapapeles</translation>
    </message>
    <message>
        <source>已自动切换</source>
        <translation>Cambio automático</translation>
    </message>
    <message>
        <source>Skarbo AI 额度已用完，已切换到本地 OCR</source>
        <translation>Cuota de Skarbo AI agotada; se usa el OCR local</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 不可用，降级失败</source>
        <translation>❌ OCR local no disponible; no se pudo recurrir a él</translation>
    </message>
    <message>
        <source>降级失败</source>
        <translation>Sin alternativa</translation>
    </message>
    <message>
        <source>本地 OCR 不可用</source>
        <translation>OCR local no disponible</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 失败：</source>
        <translation>❌ Error del OCR local: </translation>
    </message>
    <message>
        <source>❌ </source>
        <translation>❌ </translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Resultado de la traducción</translation>
    </message>
    <message>
        <source>❌ OCR 额度已用完且本地 OCR 不可用</source>
        <translation>❌ Cuota de OCR agotada y OCR local no disponible</translation>
    </message>
    <message>
        <source>
⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Cuota de traducción en la nube agotada; se muestra el resultado del OCR local; se renueva mañana</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Resultado del análisis</translation>
    </message>
    <message>
        <source>
⚠ 云端解读配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Cuota de análisis en la nube agotada; se muestra el resultado del OCR local; se renueva mañana</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Análisis LLM</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，解读失败，明日重置</source>
        <translation>❌ Cuota de reconocimiento en la nube agotada; no se pudo analizar; se renueva mañana</translation>
    </message>
    <message>
        <source>
⚠ 已开始新的 AI 请求，此窗口的请求已停止</source>
        <translation>
⚠ Se inició una nueva solicitud de IA; la solicitud de esta ventana se detuvo</translation>
    </message>
    <message>
        <source>文字超出截图范围：图片中只保留开头放得下的部分，以“…”结尾</source>
        <translation>El texto se sale de la captura: la imagen conserva solo el comienzo que cabe, terminado en «…»</translation>
    </message>
</context>
<context>
    <name>ScreenshotSettingsWidget</name>
    <message>
        <source>截图设置</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>遮罩透明度：</source>
        <translation>Transparencia de la máscara:</translation>
    </message>
    <message>
        <source>无（不框选）</source>
        <translation>Ninguna (sin marco)</translation>
    </message>
    <message>
        <source>仅窗口模式（快速）</source>
        <translation>Solo ventanas (rápido)</translation>
    </message>
    <message>
        <source>仅元素模式（精细）</source>
        <translation>Solo elementos (preciso)</translation>
    </message>
    <message>
        <source>窗口检测：</source>
        <translation>Detección de ventanas:</translation>
    </message>
    <message>
        <source>全屏截图（按快捷键直接截取整个屏幕）</source>
        <translation>Captura de pantalla completa (el atajo captura toda la pantalla)</translation>
    </message>
    <message>
        <source>启用后，按下截图快捷键将直接截取整个屏幕，
而不是显示区域选择工具。</source>
        <translation>El atajo de captura captura entonces toda la pantalla
en lugar de mostrar la herramienta de selección de región.</translation>
    </message>
    <message>
        <source>允许跨屏截图</source>
        <translation>Permitir capturas entre pantallas</translation>
    </message>
    <message>
        <source>启用后，截图区域可跨越多个屏幕。
关闭时，只能在鼠标所在的屏幕上截图（推荐多屏不同缩放比例时关闭）。</source>
        <translation>La región capturada puede abarcar varias pantallas.
Si se desactiva, solo se captura la pantalla bajo el ratón (desactívelo si las pantallas tienen escalas distintas).</translation>
    </message>
    <message>
        <source>自由选区</source>
        <translation>Selección libre</translation>
    </message>
    <message>
        <source>固定比例</source>
        <translation>Proporción fija</translation>
    </message>
    <message>
        <source>固定尺寸（印章模式）</source>
        <translation>Tamaño fijo (modo sello)</translation>
    </message>
    <message>
        <source>选区模式：</source>
        <translation>Modo de selección:</translation>
    </message>
    <message>
        <source>自由选区：自由拖拽选择任意大小
固定比例：拖拽时保持宽高比
固定尺寸：点击即放置固定大小的截图框</source>
        <translation>Selección libre: arrastre para cualquier tamaño
Proporción fija: se mantiene la proporción al arrastrar
Tamaño fijo: un clic coloca un marco de tamaño fijo</translation>
    </message>
    <message>
        <source>1:1（正方形）</source>
        <translation>1:1 (cuadrado)</translation>
    </message>
    <message>
        <source>9:16（竖屏）</source>
        <translation>9:16 (vertical)</translation>
    </message>
    <message>
        <source>16:9（横屏）</source>
        <translation>16:9 (horizontal)</translation>
    </message>
    <message>
        <source>比例：</source>
        <translation>Proporción:</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>选择预设尺寸或输入自定义尺寸</source>
        <translation>Elija un tamaño predefinido o escriba uno personalizado</translation>
    </message>
    <message>
        <source>启用拾色器</source>
        <translation>Activar cuentagotas</translation>
    </message>
    <message>
        <source>启用后，截图时可以点击屏幕拾取颜色。
拾取的颜色会显示在截图的左上角。</source>
        <translation>Durante la captura, un clic toma un color de la pantalla.
El color tomado aparece en la esquina superior izquierda.</translation>
    </message>
    <message>
        <source>复制后关闭窗口</source>
        <translation>Cerrar tras copiar</translation>
    </message>
    <message>
        <source>启用后，按 Ctrl+C 或点击复制按钮时自动关闭窗口</source>
        <translation>La ventana se cierra al pulsar Ctrl+C o el botón Copiar</translation>
    </message>
    <message>
        <source>双击复制截图且关闭窗口</source>
        <translation>Doble clic: copiar y cerrar</translation>
    </message>
    <message>
        <source>启用后，在截图区域内双击会自动复制截图到剪贴板并关闭窗口</source>
        <translation>Un doble clic en la región copia la captura al portapapeles y cierra la ventana</translation>
    </message>
    <message>
        <source>截图保存提示窗口</source>
        <translation>Aviso de captura guardada</translation>
    </message>
    <message>
        <source>启用后，截图保存成功时显示系统通知</source>
        <translation>Muestra una notificación del sistema al guardar una captura</translation>
    </message>
    <message>
        <source>调整 HDR 截图的整体亮度

• 100%：默认亮度
• &lt;100%：降低亮度（解决过曝）
• &gt;100%：提高亮度（解决偏暗）

双击滑块恢复默认值</source>
        <translation>Ajusta el brillo general de las capturas HDR

• 100%: brillo predeterminado
• &lt;100%: más oscuro (contra la sobreexposición)
• &gt;100%: más claro (contra imágenes oscuras)

Doble clic en el control deslizante para restablecer</translation>
    </message>
    <message>
        <source>HDR曝光补偿：</source>
        <translation>Compensación de exposición HDR:</translation>
    </message>
    <message>
        <source>贴图设置</source>
        <translation>Imágenes fijadas</translation>
    </message>
    <message>
        <source>隐藏贴图边框（不显示蓝色发光边框）</source>
        <translation>Ocultar el borde de las imágenes fijadas (sin brillo azul)</translation>
    </message>
    <message>
        <source>启用后，创建的贴图窗口将不显示蓝色发光边框效果。</source>
        <translation>Las nuevas imágenes fijadas no mostrarán el borde azul brillante.</translation>
    </message>
    <message>
        <source>大图自动缩放（超过屏幕70%时缩放）</source>
        <translation>Reducir imágenes grandes (más del 70% de la pantalla)</translation>
    </message>
    <message>
        <source>启用后，当贴图尺寸超过屏幕70%时，
会自动缩放并居中显示。</source>
        <translation>Una imagen fijada mayor que el 70% de la pantalla
se reduce y centra automáticamente.</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Procesamiento de imagen</translation>
    </message>
    <message>
        <source>启用 OCR 索引（可通过文字搜索历史截图）</source>
        <translation>Activar índice OCR (buscar en el historial por texto)</translation>
    </message>
    <message>
        <source>启用后，每次截图会在后台进行 OCR 识别，
提取图片中的文字并建立索引。</source>
        <translation>Cada captura pasa por el OCR en segundo plano
para extraer su texto e indexarlo.</translation>
    </message>
    <message>
        <source>裁剪容差：</source>
        <translation>Tolerancia:</translation>
    </message>
    <message>
        <source>裁剪纯色边框时的颜色容差
值越大，裁剪越宽松</source>
        <translation>Tolerancia de color al recortar bordes de color liso
Cuanto mayor el valor, más amplio el recorte</translation>
    </message>
    <message>
        <source>裁剪边距：</source>
        <translation>Margen:</translation>
    </message>
    <message>
        <source>裁剪后在内容周围保留的边距</source>
        <translation>Margen que se conserva alrededor del contenido tras recortar</translation>
    </message>
    <message>
        <source>水印设置</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>输入水印文字</source>
        <translation>Escriba el texto de la marca de agua</translation>
    </message>
    <message>
        <source>水印文字：</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>点击选择水印颜色（支持透明度）</source>
        <translation>Pulse para elegir el color de la marca de agua (admite transparencia)</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>平铺（倾斜45°）</source>
        <translation>Mosaico (inclinado 45°)</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>边距：</source>
        <translation>Margen:</translation>
    </message>
    <message>
        <source>平铺间距：</source>
        <translation>Espacio:</translation>
    </message>
    <message>
        <source>同时添加日期时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>时间格式：</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>工具栏按钮</source>
        <translation>Botones de la barra de herramientas</translation>
    </message>
    <message>
        <source>取消勾选可隐藏工具栏上对应按钮，使界面更简洁。
保存、复制、关闭按钮始终显示。</source>
        <translation>Desmarque para ocultar el botón en la barra y simplificarla.
Guardar, Copiar y Cerrar se muestran siempre.</translation>
    </message>
    <message>
        <source>绘图工具：</source>
        <translation>Herramientas de dibujo:</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>功能按钮：</source>
        <translation>Botones de función:</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>裁剪边框</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>二维码识别</source>
        <translation>Códigos QR</translation>
    </message>
    <message>
        <source>AI下拉菜单</source>
        <translation>Menú de IA</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>AI功能独立按钮（勾选后直接显示在工具栏上）：</source>
        <translation>Botones de IA en la barra:</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Texto (OCR)</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>LaTeX公式</source>
        <translation>Fórmula LaTeX</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Análisis LLM</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>Chat con IA</translation>
    </message>
    <message>
        <source>选择水印颜色</source>
        <translation>Elegir el color de la marca de agua</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>ScreenshotTool</name>
    <message>
        <source>未找到</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg)</source>
        <translation>Imagen JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Imagen WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Guardar captura</translation>
    </message>
    <message>
        <source>保存截图失败！</source>
        <translation>¡Error al guardar la captura!</translation>
    </message>
    <message>
        <source>截图已保存</source>
        <translation>Captura guardada</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Guardada: %1</translation>
    </message>
    <message>
        <source>截图保存成功</source>
        <translation>Captura guardada correctamente</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置
如需离线使用请勾选「仅本地服务」</source>
        <translation>❌ Cuota de reconocimiento en la nube agotada; se renueva mañana
Para usarlo sin conexión, marque «Solo servicios locales»</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Error de traducción</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Datos de captura no válidos, vuelva a capturar.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR en curso, inténtelo en un momento</translation>
    </message>
    <message>
        <source>保存贴图</source>
        <translation>Guardar imagen fijada</translation>
    </message>
    <message>
        <source>保存贴图失败！</source>
        <translation>¡Error al guardar la imagen fijada!</translation>
    </message>
</context>
<context>
    <name>ScreenshotToolbar</name>
    <message>
        <source>切换到录制模式</source>
        <translation>Cambiar a modo grabación</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>裁剪纯色边框</source>
        <translation>Recortar bordes lisos</translation>
    </message>
    <message>
        <source>滚动截图 (右键: 手动滚动)</source>
        <translation>Captura con desplazamiento (clic derecho: manual)</translation>
    </message>
    <message>
        <source>识别二维码/条形码</source>
        <translation>Reconocer código QR/de barras</translation>
    </message>
    <message>
        <source>添加/取消水印
选中：显示水印
取消：隐藏水印</source>
        <translation>Añadir/quitar marca de agua
Marcado: se muestra
Desmarcado: se oculta</translation>
    </message>
    <message>
        <source>点击下拉箭头选择其他功能</source>
        <translation>Pulse la flecha para elegir otras funciones</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Guardar (Ctrl+S)</translation>
    </message>
    <message>
        <source>复制 (Ctrl+C)</source>
        <translation>Copiar (Ctrl+C)</translation>
    </message>
    <message>
        <source>关闭 (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>切换录制范围：区域/全屏</source>
        <translation>Cambiar el alcance: región/pantalla completa</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>切换录制格式：视频/GIF</source>
        <translation>Cambiar el formato: vídeo/GIF</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>文字识别 (%1)</source>
        <translation>Reconocimiento de texto (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Traducir (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Extraer tabla (%1)</translation>
    </message>
    <message>
        <source>提取LaTeX公式 (%1)</source>
        <translation>Extraer fórmula LaTeX (%1)</translation>
    </message>
    <message>
        <source>LLM解读 (%1)</source>
        <translation>Análisis LLM (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>Chat con IA (%1)</translation>
    </message>
    <message>
        <source>贴图 (%1)</source>
        <translation>Fijar (%1)</translation>
    </message>
    <message>
        <source>LLM翻译 (%1)</source>
        <translation>Traducción LLM (%1)</translation>
    </message>
    <message>
        <source>切换到截图模式</source>
        <translation>Cambiar a modo captura</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LLM翻译</source>
        <translation>Traducción LLM</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Extraer tabla</translation>
    </message>
    <message>
        <source>提取LaTeX公式</source>
        <translation>Extraer fórmula LaTeX</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Análisis LLM</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>Chat con IA</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Numeración [siguiente: %1] (pulse de nuevo para reiniciar)</translation>
    </message>
    <message>
        <source>自动滚动截图</source>
        <translation>Captura con desplazamiento automático</translation>
    </message>
    <message>
        <source>手动滚动截图</source>
        <translation>Captura con desplazamiento manual</translation>
    </message>
    <message>
        <source>🌐翻译 (%1)</source>
        <translation>🌐Traducir (%1)</translation>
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
        <translation>📊Tabla(%1)</translation>
    </message>
    <message>
        <source>🧮LaTeX(%1)</source>
        <translation>🧮LaTeX(%1)</translation>
    </message>
    <message>
        <source>💡解读(%1)</source>
        <translation>💡Análisis(%1)</translation>
    </message>
    <message>
        <source>💬AI对话(%1)</source>
        <translation>💬Chat con IA(%1)</translation>
    </message>
    <message>
        <source>⚙ 设为默认操作</source>
        <translation>⚙ Establecer como acción predeterminada</translation>
    </message>
    <message>
        <source>翻译(%1)</source>
        <translation>Traducir(%1)</translation>
    </message>
    <message>
        <source>表格(%1)</source>
        <translation>Tabla(%1)</translation>
    </message>
    <message>
        <source>LaTeX(%1)</source>
        <translation>LaTeX(%1)</translation>
    </message>
    <message>
        <source>解读(%1)</source>
        <translation>Análisis(%1)</translation>
    </message>
    <message>
        <source>AI对话(%1)</source>
        <translation>Chat con IA(%1)</translation>
    </message>
    <message>
        <source>序号标注</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Captura con desplazamiento</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Reconocimiento de texto</translation>
    </message>
    <message>
        <source>添加/取消水印</source>
        <translation>Añadir/quitar marca de agua</translation>
    </message>
    <message>
        <source>选择其他功能</source>
        <translation>Elegir otra función</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ScrollingBorderWindow</name>
    <message>
        <source>滚轮扩展 ↕</source>
        <translation>Ampliar con la rueda ↕</translation>
    </message>
    <message>
        <source>滚动区域</source>
        <translation>Región de desplazamiento</translation>
    </message>
</context>
<context>
    <name>ScrollingCapture</name>
    <message>
        <source>请手动滚动页面...</source>
        <translation>Desplace la página manualmente...</translation>
    </message>
    <message>
        <source>%1 高度: %2 px</source>
        <translation>%1 Altura: %2 px</translation>
    </message>
    <message>
        <source>手动模式</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>正在滚动截图...</source>
        <translation>Captura con desplazamiento en curso...</translation>
    </message>
    <message>
        <source>停止滚动截图 (Enter)</source>
        <translation>Detener la captura con desplazamiento (Intro)</translation>
    </message>
    <message>
        <source>滚轮扩展区域 ↑↓微调 (Enter完成)</source>
        <translation>Rueda para ampliar la región, ↑↓ ajustar (Intro para terminar)</translation>
    </message>
    <message>
        <source>完成截图 (Enter)</source>
        <translation>Terminar la captura (Intro)</translation>
    </message>
    <message>
        <source>已扩展 %1 px (Enter完成)</source>
        <translation>Ampliada %1 px (Intro para terminar)</translation>
    </message>
    <message>
        <source>请将鼠标移回滚动区域上以继续</source>
        <translation>Vuelva a colocar el puntero sobre el área de desplazamiento para continuar</translation>
    </message>
    <message>
        <source>请将鼠标移到滚动区域上开始截图（Esc 取消）</source>
        <translation>Coloque el puntero sobre el área de desplazamiento para empezar (Esc cancela)</translation>
    </message>
</context>
<context>
    <name>ServiceConnectionTester</name>
    <message>
        <source>测试中...</source>
        <translation>Probando...</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>测试失败</source>
        <translation>Prueba fallida</translation>
    </message>
    <message>
        <source>测试成功</source>
        <translation>Prueba correcta</translation>
    </message>
    <message>
        <source>请先输入百度 API Key 和 Secret Key！</source>
        <translation>¡Introduzca primero la clave API y la clave secreta de Baidu!</translation>
    </message>
    <message>
        <source>连接失败：
%1</source>
        <translation>Error de conexión:
%1</translation>
    </message>
    <message>
        <source>百度 OCR API 连接成功！
配置有效，可以正常使用。</source>
        <translation>¡Conexión con la API de Baidu OCR correcta!
La configuración es válida y se puede usar.</translation>
    </message>
    <message>
        <source>百度表格识别 API 连接成功！
配置有效，可以正常使用。</source>
        <translation>¡Conexión con la API de reconocimiento de tablas de Baidu correcta!
La configuración es válida y se puede usar.</translation>
    </message>
    <message>
        <source>百度 API 返回错误：
%1</source>
        <translation>La API de Baidu devolvió un error:
%1</translation>
    </message>
    <message>
        <source>无法解析 API 响应，请检查配置。</source>
        <translation>No se puede interpretar la respuesta de la API; revise la configuración.</translation>
    </message>
    <message>
        <source>未找到对应的服务配置</source>
        <translation>No se encontró la configuración del servicio</translation>
    </message>
    <message>
        <source>请先填写 API Key</source>
        <translation>Rellene primero la clave API</translation>
    </message>
    <message>
        <source>请先输入 API Key！</source>
        <translation>¡Introduzca primero la clave API!</translation>
    </message>
    <message>
        <source>请先填写 Base URL</source>
        <translation>Rellene primero la Base URL</translation>
    </message>
    <message>
        <source>请先输入 Base URL！</source>
        <translation>¡Introduzca primero la Base URL!</translation>
    </message>
    <message>
        <source>连接超时，请检查网络和API配置。</source>
        <translation>Tiempo de conexión agotado; compruebe la red y la configuración de la API.</translation>
    </message>
    <message>
        <source>网络错误: %1

请检查网络连接和API配置。</source>
        <translation>Error de red: %1

Compruebe la conexión de red y la configuración de la API.</translation>
    </message>
    <message>
        <source>服务 &quot;%1&quot; 连接测试成功！

API Key: %2
Base URL: %3
Model: %4</source>
        <translation>¡Prueba de conexión del servicio &quot;%1&quot; correcta!

API Key: %2
Base URL: %3
Model: %4</translation>
    </message>
    <message>
        <source>HTTP状态码: %1

请检查API配置是否正确。</source>
        <translation>Código de estado HTTP: %1

Compruebe que la configuración de la API sea correcta.</translation>
    </message>
    <message>
        <source>API 返回错误：
%1</source>
        <translation>La API devolvió un error:
%1</translation>
    </message>
    <message>
        <source>「%1」连接成功！
配置有效，可以正常使用。</source>
        <translation>¡Conexión con «%1» correcta!
La configuración es válida y se puede usar.</translation>
    </message>
</context>
<context>
    <name>SkarboAIService</name>
    <message>
        <source>图片过大，请裁剪或压缩后重试</source>
        <translation>Imagen demasiado grande; recórtela o comprímala y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Demasiadas solicitudes, inténtelo más tarde</translation>
    </message>
    <message>
        <source>请使用 Skarbo 客户端访问</source>
        <translation>Use el cliente Skarbo para acceder</translation>
    </message>
    <message>
        <source>设备标识无效，请重启应用后重试</source>
        <translation>Identificador de dispositivo no válido; reinicie la aplicación y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>服务繁忙，请稍后再试</source>
        <translation>Servicio ocupado, inténtelo más tarde</translation>
    </message>
    <message>
        <source>当前网络环境设备数过多，请稍后再试</source>
        <translation>Demasiados dispositivos en esta red, inténtelo más tarde</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Cuota gratuita de hoy agotada; se renueva mañana</translation>
    </message>
    <message>
        <source>设备未注册，正在自动注册...</source>
        <translation>Dispositivo no registrado, registrándolo automáticamente...</translation>
    </message>
    <message>
        <source>需要重新验证设备，正在自动验证...</source>
        <translation>Hay que volver a verificar el dispositivo, verificándolo automáticamente...</translation>
    </message>
    <message>
        <source>设备验证失败，请重启应用后重试</source>
        <translation>Error al verificar el dispositivo; reinicie la aplicación y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>服务器错误: HTTP %1</source>
        <translation>Error del servidor: HTTP %1</translation>
    </message>
    <message>
        <source>无法连接到 Skarbo AI 服务，请检查服务是否运行</source>
        <translation>No se puede conectar con el servicio Skarbo AI; compruebe que esté en marcha</translation>
    </message>
    <message>
        <source>找不到服务器地址</source>
        <translation>No se encuentra la dirección del servidor</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>网络错误: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>网络错误，设备验证将稍后重试</source>
        <translation>Error de red; se volverá a verificar el dispositivo más tarde</translation>
    </message>
    <message>
        <source>设备验证失败</source>
        <translation>Error al verificar el dispositivo</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Datos de captura no válidos, vuelva a capturar</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Error de reconocimiento</translation>
    </message>
    <message>
        <source>表格提取失败</source>
        <translation>Error al extraer la tabla</translation>
    </message>
    <message>
        <source>未能识别到表格，请确保图片中包含清晰的表格</source>
        <translation>No se reconoció ninguna tabla; la imagen debe contener una tabla nítida</translation>
    </message>
    <message>
        <source>未能识别到公式</source>
        <translation>No se reconoció ninguna fórmula</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>请求失败: %1</source>
        <translation>Error en la solicitud: %1</translation>
    </message>
    <message>
        <source>AI 对话出错，请稍后重试</source>
        <translation>Error en el chat con IA, inténtelo más tarde</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>El servidor cerró la conexión, inténtelo más tarde</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Error de conexión SSL; compruebe el entorno de red</translation>
    </message>
    <message>
        <source>服务器返回的内容无法识别，请稍后重试</source>
        <translation>La respuesta del servidor no se puede leer; inténtelo más tarde</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>No se pudo leer la respuesta del servidor. Inténtelo más tarde</translation>
    </message>
</context>
<context>
    <name>StickyNoteWindow</name>
    <message>
        <source>透明度 %1%</source>
        <translation>Opacidad %1%</translation>
    </message>
    <message>
        <source>✅ 确认裁剪</source>
        <translation>✅ Confirmar recorte</translation>
    </message>
    <message>
        <source>❌ 取消裁剪</source>
        <translation>❌ Cancelar recorte</translation>
    </message>
    <message>
        <source>✏️ 编辑</source>
        <translation>✏️ Editar</translation>
    </message>
    <message>
        <source>💾 保存</source>
        <translation>💾 Guardar</translation>
    </message>
    <message>
        <source>📋 复制</source>
        <translation>📋 Copiar</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ Recortar</translation>
    </message>
    <message>
        <source>🔄 旋转</source>
        <translation>🔄 Girar</translation>
    </message>
    <message>
        <source>↩️ 向左旋转 90°</source>
        <translation>↩️ Girar 90° a la izquierda</translation>
    </message>
    <message>
        <source>↪️ 向右旋转 90°</source>
        <translation>↪️ Girar 90° a la derecha</translation>
    </message>
    <message>
        <source>🪞 镜像</source>
        <translation>🪞 Espejo</translation>
    </message>
    <message>
        <source>👁 透明度</source>
        <translation>👁 Opacidad</translation>
    </message>
    <message>
        <source>100% (不透明)</source>
        <translation>100% (opaco)</translation>
    </message>
    <message>
        <source>💡 提示: Ctrl+滚轮 微调</source>
        <translation>💡 Consejo: Ctrl+rueda para ajuste fino</translation>
    </message>
    <message>
        <source>❌ 关闭</source>
        <translation>❌ Cerrar</translation>
    </message>
</context>
<context>
    <name>StreamLineBuffer</name>
    <message>
        <source>回复中的一行超过 %1 MB，已停止接收</source>
        <translation>Una línea de la respuesta supera %1 MB; se detuvo la recepción</translation>
    </message>
    <message>
        <source>回复超过 %1 MB，已停止接收</source>
        <translation>La respuesta supera %1 MB; se detuvo la recepción</translation>
    </message>
</context>
<context>
    <name>StylePopover</name>
    <message>
        <source>红</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>品红</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>浅粉</source>
        <translation>Rosa claro</translation>
    </message>
    <message>
        <source>深灰</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>细</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>粗</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>马赛克：刷子</source>
        <translation>Mosaico: pincel</translation>
    </message>
    <message>
        <source>马赛克：矩形区域</source>
        <translation>Mosaico: región rectangular</translation>
    </message>
    <message>
        <source>自定义颜色...</source>
        <translation>Color personalizado...</translation>
    </message>
    <message>
        <source>经典箭头</source>
        <translation>Flecha clásica</translation>
    </message>
    <message>
        <source>锥形箭头</source>
        <translation>Flecha cónica</translation>
    </message>
    <message>
        <source>带圆圈</source>
        <translation>Con círculo</translation>
    </message>
    <message>
        <source>不带圆圈</source>
        <translation>Sin círculo</translation>
    </message>
    <message>
        <source>不透明</source>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>半透明</source>
        <translation>Semitransparente</translation>
    </message>
    <message>
        <source>较透明</source>
        <translation>Más transparente</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Elegir color</translation>
    </message>
</context>
<context>
    <name>TableResultWindow</name>
    <message>
        <source>正在识别表格...</source>
        <translation>Reconociendo tabla...</translation>
    </message>
    <message>
        <source>表格提取结果</source>
        <translation>Tabla extraída</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Mostrar imagen</translation>
    </message>
    <message>
        <source>复制到剪贴板（可完美粘贴到Excel，保留合并单元格）</source>
        <translation>Copiar al portapapeles (se pega perfectamente en Excel, con celdas combinadas)</translation>
    </message>
    <message>
        <source>未能识别到表格内容，请确保图片中包含清晰的表格</source>
        <translation>No se reconoció ninguna tabla; la imagen debe contener una tabla nítida</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>没有可复制的表格数据</source>
        <translation>No hay datos de tabla que copiar</translation>
    </message>
    <message>
        <source>✓ 已复制!</source>
        <translation>✓ ¡Copiado!</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Ocultar imagen</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Mostrar imagen</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Restablecer diseño</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copiar selección</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Copiar todo</translation>
    </message>
    <message>
        <source>状态码</source>
        <translation>状态码</translation>
    </message>
    <message>
        <source>服务请求失败，请检查 URL 配置是否正确</source>
        <translation>Error en la solicitud al servicio; compruebe la URL configurada</translation>
    </message>
    <message>
        <source>认证失败，请检查 API Key、Secret Key 或 Token URL 配置</source>
        <translation>Error de autenticación; compruebe la clave API, la clave secreta o la Token URL</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>error de red</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络或 URL 配置</source>
        <translation>Error de conexión de red; compruebe la red o la URL configurada</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>tiempo de espera</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接后重试</source>
        <translation>Tiempo de espera agotado; compruebe la conexión de red y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>de red</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试</source>
        <translation>Error de conexión de red; compruebe la red y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>表格识别失败</source>
        <translation>Error de reconocimiento de tabla</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>TranslationResultWindow</name>
    <message>
        <source>【识别内容】</source>
        <translation>【Contenido reconocido】</translation>
    </message>
    <message>
        <source>【解读结果】</source>
        <translation>【Análisis】</translation>
    </message>
    <message>
        <source>解读中</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>%1... (%2字) | %3</source>
        <translation>%1... (%2 caracteres) | %3</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>🔧 自定义AI</source>
        <translation>🔧 IA personalizada</translation>
    </message>
    <message>
        <source>💻 本地OCR</source>
        <translation>💻 OCR local</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>Literal</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>Localizada</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>🔧 自定义服务</source>
        <translation>🔧 Servicio personalizado</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 Servicio OCR local</translation>
    </message>
    <message>
        <source>【译文】</source>
        <translation>【Traducción】</translation>
    </message>
    <message>
        <source>%1 | %2</source>
        <translation>%1 | %2</translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Resultado de la traducción</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Resultado del análisis</translation>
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
        <translation>**Traduciendo...**</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Traduciendo...</translation>
    </message>
    <message>
        <source>无法翻译</source>
        <translation>No se puede traducir</translation>
    </message>
    <message>
        <source>原文为空，请先输入需要翻译的文本</source>
        <translation>El texto original está vacío; escriba primero el texto que desea traducir</translation>
    </message>
    <message>
        <source>已复制!</source>
        <translation>¡Copiado!</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copiar selección</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Copiar todo</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>Imagen WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>无法保存图片</source>
        <translation>No se puede guardar la imagen</translation>
    </message>
    <message>
        <source>【原文】</source>
        <translation>【Original】</translation>
    </message>
    <message>
        <source>重新翻译</source>
        <translation>Volver a traducir</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>Copiar original</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Mostrar imagen</translation>
    </message>
    <message>
        <source>显示原文区域</source>
        <translation>Mostrar original</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copiar traducción</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Ocultar imagen</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Mostrar imagen</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Ocultar panel de texto</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Mostrar panel de texto</translation>
    </message>
    <message>
        <source>译 显示译文叠加</source>
        <translation>Tr Mostrar traducción superpuesta</translation>
    </message>
    <message>
        <source>💾 保存图片</source>
        <translation>💾 Guardar imagen</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Restablecer diseño</translation>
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
        <translation>Da en %1 una explicación detallada, tipo diccionario, de la palabra **%2**.

**Formato: Markdown, con una jerarquía clara y una presentación cuidada.**

---

## 📚 Significados

Enumera los significados principales, del más al menos frecuente:
- **Categoría 1**: explicación
- **Categoría 2**: explicación (si la hay)

## 🔊 Pronunciación

Indica la transcripción fonética (si procede):
- británica: /xxx/
- estadounidense: /xxx/

## 📝 Ejemplos

Da 2 o 3 frases de ejemplo naturales, con su traducción:

&gt; 1. Frase de ejemplo  
&gt;    → traducción

&gt; 2. Frase de ejemplo  
&gt;    → traducción

## 🔗 Combinaciones frecuentes

Enumera expresiones o combinaciones habituales:
- **Combinación 1** — breve explicación
- **Combinación 2** — breve explicación

## 📖 Sinónimos &amp; antónimos

| Sinónimos | Antónimos |
|--------|--------|
| word1  | word1  |
| word2  | word2  |

## 💡 Consejos de uso

Brevemente:
- **Registro**: formal/informal/oral/escrito
- **Atención**: confusiones frecuentes o usos especiales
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
        <translation>Analiza el siguiente texto:

%1

**Formato: Markdown, empezando por títulos de nivel 2 (##), sin títulos de nivel 1 (#).**

Responde con este formato:

## 📋 Resumen

En una o dos frases, di de qué se trata y cuál es la información clave.

## 🔍 Puntos detallados

Enumera en frases cortas los hallazgos o detalles importantes:
- **Punto 1**: explicación
- **Punto 2**: explicación

## 💡 Sugerencias o conclusión (si procede)

Da brevemente tu opinión o acciones recomendadas.
</translation>
    </message>
    <message>
        <source>翻译文本不能为空</source>
        <translation>El texto que traducir no puede estar vacío</translation>
    </message>
    <message>
        <source>没有可用的翻译服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>No hay servicios de traducción disponibles; configure primero un servicio de IA desde el menú de la bandeja</translation>
    </message>
    <message>
        <source>正在生成翻译请求...</source>
        <translation>Preparando la solicitud de traducción...</translation>
    </message>
    <message>
        <source>分析文本不能为空</source>
        <translation>El texto que analizar no puede estar vacío</translation>
    </message>
    <message>
        <source>没有可用的AI服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>No hay servicios de IA disponibles; configure primero un servicio de IA desde el menú de la bandeja</translation>
    </message>
    <message>
        <source>正在生成分析请求...</source>
        <translation>Preparando la solicitud de análisis...</translation>
    </message>
    <message>
        <source>没有可用的翻译服务</source>
        <translation>No hay servicios de traducción disponibles</translation>
    </message>
    <message>
        <source>正在使用 %1 翻译...</source>
        <translation>Traduciendo con %1...</translation>
    </message>
    <message>
        <source>没有可用的AI服务</source>
        <translation>No hay servicios de IA disponibles</translation>
    </message>
    <message>
        <source>正在使用 %1 解读...</source>
        <translation>Analizando con %1...</translation>
    </message>
    <message>
        <source>API 错误: </source>
        <translation>Error de la API: </translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络连接</source>
        <translation>Conexión rechazada; compruebe la conexión de red</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>El host remoto cerró la conexión</translation>
    </message>
    <message>
        <source>找不到主机，请检查 API 地址</source>
        <translation>No se encuentra el host; compruebe la dirección de la API</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>API 认证失败，请检查 API Key 是否正确</source>
        <translation>Error de autenticación de la API; compruebe la clave API</translation>
    </message>
    <message>
        <source>解析翻译结果失败: </source>
        <translation>Error al interpretar el resultado de la traducción: </translation>
    </message>
    <message>
        <source>翻译结果为空，请检查 API 配置</source>
        <translation>Resultado de traducción vacío; revise la configuración de la API</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>La respuesta no es un objeto JSON válido</translation>
    </message>
    <message>
        <source>响应中没有 choices 字段</source>
        <translation>La respuesta no contiene el campo choices</translation>
    </message>
    <message>
        <source>choices 数组为空</source>
        <translation>El array choices está vacío</translation>
    </message>
    <message>
        <source>choice 中没有 message 字段</source>
        <translation>choice no contiene el campo message</translation>
    </message>
    <message>
        <source>API 访问被拒绝，请检查权限或配额</source>
        <translation>Acceso a la API denegado; compruebe los permisos o la cuota</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Demasiadas solicitudes, inténtelo más tarde</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用，请稍后再试</source>
        <translation>Servicio de IA no disponible temporalmente, inténtelo más tarde</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络或 API 地址</source>
        <translation>Conexión rechazada; compruebe la red o la dirección de la API</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>El servidor cerró la conexión, inténtelo más tarde</translation>
    </message>
    <message>
        <source>找不到服务器，请检查 API 地址</source>
        <translation>No se encuentra el servidor; compruebe la dirección de la API</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接</source>
        <translation>Tiempo de espera agotado; compruebe la conexión de red</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Error de conexión SSL; compruebe el entorno de red</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络</source>
        <translation>Error de conexión de red; compruebe la red</translation>
    </message>
    <message>
        <source>API 配额已用完，请检查账户余额</source>
        <translation>Cuota de la API agotada; compruebe el saldo de la cuenta</translation>
    </message>
    <message>
        <source>API Key 无效，请检查配置</source>
        <translation>Clave API no válida; revise la configuración</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>No se pudo leer la respuesta del servidor. Inténtelo más tarde</translation>
    </message>
</context>
<context>
    <name>UnifiedSettingsDialog</name>
    <message>
        <source>设置中心</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>⚙️ 通用设置</source>
        <translation>⚙️ General</translation>
    </message>
    <message>
        <source>📸 截图设置</source>
        <translation>📸 Captura</translation>
    </message>
    <message>
        <source>🎥 录制设置</source>
        <translation>🎥 Grabación</translation>
    </message>
    <message>
        <source>⌨️ 快捷键设置</source>
        <translation>⌨️ Atajos</translation>
    </message>
    <message>
        <source>💾 保存设置</source>
        <translation>💾 Guardado</translation>
    </message>
    <message>
        <source>🤖 AI 服务配置</source>
        <translation>🤖 Servicios de IA</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>确定要恢复所有快捷键为默认设置吗？

这将重置所有自定义的快捷键组合。</source>
        <translation>¿Restablecer todos los atajos predeterminados?

Se perderán todas las combinaciones personalizadas.</translation>
    </message>
    <message>
        <source>已恢复默认快捷键：

截图：F1
录制：F3（第一次按下选择录制区域，第二次开始录制）
暂停/恢复录制：F4
标注工具：Alt+I 线条、Alt+J 箭头、Alt+O 圆形、Alt+K 矩形，Alt+Esc 退出标注
文字识别：Ctrl+O，提取表格：Ctrl+E，翻译：Ctrl+T，智能解读：Ctrl+I</source>
        <translation>Atajos predeterminados restablecidos:

Captura: F1
Grabación: F3 (primera pulsación: elegir la región; segunda: iniciar)
Pausar/reanudar grabación: F4
Anotación: Alt+I línea, Alt+J flecha, Alt+O círculo, Alt+K rectángulo, Alt+Esc salir
Reconocimiento de texto: Ctrl+O, extraer tabla: Ctrl+E, traducir: Ctrl+T, análisis inteligente: Ctrl+I</translation>
    </message>
</context>
<context>
    <name>UnopenedAddressBox</name>
    <message>
        <source>无法打开网页</source>
        <translation>No se puede abrir la página web</translation>
    </message>
    <message>
        <source>没有找到可以打开网页的浏览器。请复制下面的地址，在浏览器中打开：</source>
        <translation>No se encontró ningún navegador web para abrir la página. Copie la dirección de abajo y ábrala en un navegador:</translation>
    </message>
    <message>
        <source>无法打开文件夹</source>
        <translation>No se puede abrir la carpeta</translation>
    </message>
    <message>
        <source>没有找到可以打开文件夹的文件管理器。文件夹位于：</source>
        <translation>No se encontró ningún gestor de archivos para abrir la carpeta. La carpeta está en:</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>方法 1 — 解除文件「网络标记」（最简单）</source>
        <translation>Método 1 — quitar la «marca de Internet» del archivo (lo más sencillo)</translation>
    </message>
    <message>
        <source>从网上下载的文件会被 Windows 标记为「来自 Internet」，
在限制严格的电脑上会被拦截。解除方法：
① 右键点击下载的 .zip 或 .7z 压缩包
② 选择「属性」→ 勾选底部「解除锁定」
③ 点击「确定」后再解压运行</source>
        <translation>Windows marca los archivos descargados como «procedentes de Internet»
y los bloquea en equipos con restricciones. Para desbloquearlos:
① clic derecho en el archivo .zip o .7z descargado
② «Propiedades» → marcar «Desbloquear» abajo
③ pulsar «Aceptar» y después descomprimir y ejecutar</translation>
    </message>
    <message>
        <source>方法 2 — 使用安装版（推荐无管理员权限用户）</source>
        <translation>Método 2 — usar el instalador (recomendado sin permisos de administrador)</translation>
    </message>
    <message>
        <source>安装版（Setup.exe）会将程序安装到用户目录
(%LocalAppData%\Skarbo)，无需管理员权限，
安装后程序视为「已安装软件」，不会被策略拦截。</source>
        <translation>El instalador (Setup.exe) instala el programa en la carpeta del usuario
(%LocalAppData%\Skarbo), sin permisos de administrador;
el programa pasa a ser «software instalado» y la directiva no lo bloquea.</translation>
    </message>
    <message>
        <source>方法 3 — 联系 IT 管理员将 Skarbo 加入白名单</source>
        <translation>Método 3 — pedir al administrador de TI que autorice Skarbo</translation>
    </message>
    <message>
        <source>将以下信息发给 IT 管理员，请求将 Skarbo 加入运行白名单：</source>
        <translation>Envíe esta información al administrador de TI para añadir Skarbo a la lista blanca:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ Copiado</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>当前版本：%1</source>
        <translation>Versión actual: %1</translation>
    </message>
    <message>
        <source>更新内容：</source>
        <translation>Novedades:</translation>
    </message>
    <message>
        <source>下载源</source>
        <translation>Origen de descarga</translation>
    </message>
    <message>
        <source>Gitee（国内推荐）</source>
        <translation>Gitee (recomendado en China)</translation>
    </message>
    <message>
        <source>便携版</source>
        <translation>Versión portátil</translation>
    </message>
    <message>
        <source>安装版</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>🔗 查看发布页面</source>
        <translation>🔗 Ver la página de la versión</translation>
    </message>
    <message>
        <source>⚠️  下载后 Windows 提示「无权限」或被安全软件拦截？</source>
        <translation>⚠️  ¿Tras la descarga Windows indica «sin permiso» o un antivirus lo bloquea?</translation>
    </message>
    <message>
        <source>稍后再说</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>VideoTimelineWidget</name>
    <message>
        <source>删除 %1s~%2s</source>
        <translation>Eliminar %1s~%2s</translation>
    </message>
    <message>
        <source>⏳ 加载波形中...</source>
        <translation>⏳ Cargando forma de onda...</translation>
    </message>
    <message>
        <source>🔇 无音频</source>
        <translation>🔇 Sin audio</translation>
    </message>
</context>
<context>
    <name>VideoTrimDialog</name>
    <message>
        <source>编辑音视频</source>
        <translation>Editar audio y vídeo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法启动 FFmpeg</source>
        <translation>No se puede iniciar FFmpeg</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>保存压缩视频</source>
        <translation>Guardar vídeo comprimido</translation>
    </message>
    <message>
        <source>视频文件</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <source>正在初始化压缩...</source>
        <translation>Preparando la compresión...</translation>
    </message>
    <message>
        <source>压缩视频</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <source>正在压缩视频... %1%
已处理: %2 / %3</source>
        <translation>Comprimiendo vídeo... %1%
Procesado: %2 / %3</translation>
    </message>
    <message>
        <source>压缩失败</source>
        <translation>Error de compresión</translation>
    </message>
    <message>
        <source>✅ 视频压缩完成！

原始大小: %1 MB
压缩后: %2 MB
压缩率: %3%</source>
        <translation>✅ ¡Vídeo comprimido!

Tamaño original: %1 MB
Comprimido: %2 MB
Tasa de compresión: %3%</translation>
    </message>
    <message>
        <source>💡 提示：GIF 文件较大，建议降低帧率和分辨率。推荐用于短视频（&lt;10秒）。</source>
        <translation>💡 Consejo: los GIF ocupan mucho; baje los FPS y la resolución. Recomendado para clips cortos (&lt;10 s).</translation>
    </message>
    <message>
        <source>💡 提示：MP4 格式兼容性最好，适合在各种设备和平台播放。</source>
        <translation>💡 Consejo: MP4 es el formato más compatible; se reproduce en casi todos los dispositivos y plataformas.</translation>
    </message>
    <message>
        <source>💡 提示：AVI 格式文件较大，但保持无损质量，适合后期编辑。</source>
        <translation>💡 Consejo: AVI genera archivos grandes pero sin pérdida, adecuados para edición posterior.</translation>
    </message>
    <message>
        <source>💡 提示：MOV 格式是 Apple 的 QuickTime 格式，适合在 Mac 系统使用。</source>
        <translation>💡 Consejo: MOV es el formato QuickTime de Apple, adecuado para Mac.</translation>
    </message>
    <message>
        <source>💡 提示：WebM 格式专为网页优化，文件小，适合在线播放。</source>
        <translation>💡 Consejo: WebM está optimizado para la web; archivos pequeños, ideal para reproducción en línea.</translation>
    </message>
    <message>
        <source>💡 提示：MP3 是最通用的音频格式，兼容几乎所有设备和播放器。</source>
        <translation>💡 Consejo: MP3 es el formato de audio más universal; compatible con casi todos los dispositivos.</translation>
    </message>
    <message>
        <source>💡 提示：WAV 是无损格式，音质完美但文件较大，适合专业编辑。</source>
        <translation>💡 Consejo: WAV es sin pérdida, calidad perfecta pero archivos grandes; para edición profesional.</translation>
    </message>
    <message>
        <source>💡 提示：FLAC 是无损压缩格式，音质完美，文件比 WAV 小约 50%。</source>
        <translation>💡 Consejo: FLAC es compresión sin pérdida, calidad perfecta y un 50% más pequeño que WAV.</translation>
    </message>
    <message>
        <source>💡 提示：AAC 音质优于 MP3，是 Apple 设备的默认格式。</source>
        <translation>💡 Consejo: AAC suena mejor que MP3 y es el formato predeterminado de los dispositivos Apple.</translation>
    </message>
    <message>
        <source>💡 提示：OGG 是开源格式，常用于游戏和网页音频。</source>
        <translation>💡 Consejo: OGG es un formato abierto, habitual en juegos y audio web.</translation>
    </message>
    <message>
        <source>正在转换为 %1 格式...</source>
        <translation>Convirtiendo a formato %1...</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Conversión de formato</translation>
    </message>
    <message>
        <source>正在生成 GIF 调色板...</source>
        <translation>Generando paleta GIF...</translation>
    </message>
    <message>
        <source>生成调色板失败！</source>
        <translation>¡Error al generar la paleta!</translation>
    </message>
    <message>
        <source>正在生成 GIF 动图...</source>
        <translation>Generando animación GIF...</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>格式转换失败！

可能原因：
1. FFmpeg 不支持该格式
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>¡Error en la conversión de formato!

Causas posibles:
1. FFmpeg no admite el formato
2. archivo dañado
3. espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Conversión completada</translation>
    </message>
    <message>
        <source>🎉 %1 转换完成！</source>
        <translation>🎉 ¡Conversión a %1 completada!</translation>
    </message>
    <message>
        <source>文件已保存到：
%1

文件大小：%2 MB</source>
        <translation>Archivo guardado en:
%1

Tamaño del archivo: %2 MB</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>未检测到麦克风设备</source>
        <translation>No se detectó ningún micrófono</translation>
    </message>
    <message>
        <source>状态: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</source>
        <translation>Estado: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</translation>
    </message>
    <message>
        <source>配音失败</source>
        <translation>Error de doblaje</translation>
    </message>
    <message>
        <source>未检测到麦克风设备！</source>
        <translation>¡No se detectó ningún micrófono!</translation>
    </message>
    <message>
        <source>麦克风设备不可用！</source>
        <translation>¡Micrófono no disponible!</translation>
    </message>
    <message>
        <source>请选择麦克风设备！</source>
        <translation>¡Elija un micrófono!</translation>
    </message>
    <message>
        <source>无法启动麦克风录制进程（FFmpeg pulse）。
请检查设备名称是否可被 FFmpeg 识别。</source>
        <translation>No se puede iniciar la grabación del micrófono (FFmpeg pulse).
Compruebe que FFmpeg reconozca el nombre del dispositivo.</translation>
    </message>
    <message>
        <source>录制中...</source>
        <translation>Grabando...</translation>
    </message>
    <message>
        <source>合成中...</source>
        <translation>Mezclando...</translation>
    </message>
    <message>
        <source>录音文件未生成！</source>
        <translation>¡No se generó el archivo de audio!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存配音视频</source>
        <translation>Guardar vídeo doblado</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>正在合成音频与视频...</source>
        <translation>Combinando audio y vídeo...</translation>
    </message>
    <message>
        <source>合成配音</source>
        <translation>Combinar doblaje</translation>
    </message>
    <message>
        <source>合成失败</source>
        <translation>Error al combinar</translation>
    </message>
    <message>
        <source>音频合成失败！
退出码: %1

错误信息:
%2</source>
        <translation>¡Error al combinar el audio!
Código de salida: %1

Mensaje de error:
%2</translation>
    </message>
    <message>
        <source>配音完成 ✓</source>
        <translation>Doblaje completado ✓</translation>
    </message>
    <message>
        <source>配音完成</source>
        <translation>Doblaje completado</translation>
    </message>
    <message>
        <source>配音视频已成功保存！</source>
        <translation>¡Vídeo doblado guardado!</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ Recortar</translation>
    </message>
    <message>
        <source>🗜️ 压缩</source>
        <translation>🗜️ Comprimir</translation>
    </message>
    <message>
        <source>⚡ 变速</source>
        <translation>⚡ Velocidad</translation>
    </message>
    <message>
        <source>🔄 格式转换</source>
        <translation>🔄 Convertir</translation>
    </message>
    <message>
        <source>🎙️ 配音</source>
        <translation>🎙️ Doblaje</translation>
    </message>
    <message>
        <source>🔪 音频切分</source>
        <translation>🔪 Dividir audio</translation>
    </message>
    <message>
        <source> 裁剪...</source>
        <translation> Recortar...</translation>
    </message>
    <message>
        <source>🎬

移动鼠标到时间轴查看视频帧 </source>
        <translation>🎬

Mueva el ratón sobre la línea de tiempo para ver los fotogramas </translation>
    </message>
    <message>
        <source>播放器错误</source>
        <translation>Error del reproductor</translation>
    </message>
    <message>
        <source>播放器错误: %1
%2</source>
        <translation>Error del reproductor: %1
%2</translation>
    </message>
    <message>
        <source>当前时间: 00:00.0</source>
        <translation>Tiempo actual: 00:00.0</translation>
    </message>
    <message>
        <source>✂️ 删除中间段</source>
        <translation>✂️ Eliminar tramo</translation>
    </message>
    <message>
        <source>➕ 添加</source>
        <translation>➕ Añadir</translation>
    </message>
    <message>
        <source>➖ 移除</source>
        <translation>➖ Quitar</translation>
    </message>
    <message>
        <source>🗑️ 清空</source>
        <translation>🗑️ Vaciar</translation>
    </message>
    <message>
        <source> 播放选区</source>
        <translation> Ver</translation>
    </message>
    <message>
        <source> 导出裁剪视频</source>
        <translation> Exportar vídeo</translation>
    </message>
    <message>
        <source>压缩设置</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>高质量 (CRF 23, 体积约压缩30%)</source>
        <translation>Alta calidad (CRF 23, unos 30% menos)</translation>
    </message>
    <message>
        <source>均衡质量 (CRF 28, 体积约压缩50%)</source>
        <translation>Calidad equilibrada (CRF 28, unos 50% menos)</translation>
    </message>
    <message>
        <source>高压缩 (CRF 32, 体积约压缩70%)</source>
        <translation>Alta compresión (CRF 32, unos 70% menos)</translation>
    </message>
    <message>
        <source>压缩质量:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>保持原分辨率</source>
        <translation>Resolución original</translation>
    </message>
    <message>
        <source>输出分辨率:</source>
        <translation>Resolución de salida:</translation>
    </message>
    <message>
        <source>MP4 (推荐)</source>
        <translation>MP4 (recomendado)</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Formato de salida:</translation>
    </message>
    <message>
        <source> 导出压缩视频</source>
        <translation> Exportar vídeo</translation>
    </message>
    <message>
        <source>变速设置</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>🐌 0.5倍速（慢速）</source>
        <translation>🐌 ×0,5 (lento)</translation>
    </message>
    <message>
        <source>🐢 0.75倍速</source>
        <translation>🐢 ×0,75</translation>
    </message>
    <message>
        <source>▶️ 1.0倍速（正常）</source>
        <translation>▶️ ×1,0 (normal)</translation>
    </message>
    <message>
        <source>🐇 1.5倍速</source>
        <translation>🐇 ×1,5</translation>
    </message>
    <message>
        <source>🚀 2.0倍速（快速）</source>
        <translation>🚀 ×2,0 (rápido)</translation>
    </message>
    <message>
        <source>⚡ 3.0倍速（极速）</source>
        <translation>⚡ ×3,0 (muy rápido)</translation>
    </message>
    <message>
        <source>播放速度:</source>
        <translation>Velocidad de reproducción:</translation>
    </message>
    <message>
        <source>💡 提示：
• 0.5倍速：视频/GIF时长变为原来的2倍（慢动作）
• 2.0倍速：视频/GIF时长变为原来的0.5倍（快进）
• 3.0倍速：视频/GIF时长变为原来的1/3（极速快进）
• 视频音频音调会保持不变
• 支持 MP4/AVI/MOV/GIF 等格式</source>
        <translation>💡 Consejo:
• ×0,5: el vídeo/GIF dura el doble (cámara lenta)
• ×2,0: el vídeo/GIF dura la mitad (avance rápido)
• ×3,0: el vídeo/GIF dura un tercio (muy rápido)
• el tono del audio se mantiene
• admite MP4/AVI/MOV/GIF, etc.</translation>
    </message>
    <message>
        <source> 导出变速视频</source>
        <translation> Exportar vídeo</translation>
    </message>
    <message>
        <source>🎬 目标格式</source>
        <translation>🎬 Formato de destino</translation>
    </message>
    <message>
        <source>📹 MP4 (H.264)</source>
        <translation>📹 MP4 (H.264)</translation>
    </message>
    <message>
        <source>🎞️ AVI (无损)</source>
        <translation>🎞️ AVI (sin pérdida)</translation>
    </message>
    <message>
        <source>🎬 MOV (QuickTime)</source>
        <translation>🎬 MOV (QuickTime)</translation>
    </message>
    <message>
        <source>🎨 GIF 动图</source>
        <translation>🎨 Animación GIF</translation>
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
        <translation>🎼 WAV (sin pérdida)</translation>
    </message>
    <message>
        <source>🎧 FLAC (无损压缩)</source>
        <translation>🎧 FLAC (compresión sin pérdida)</translation>
    </message>
    <message>
        <source>🔊 AAC (高质量)</source>
        <translation>🔊 AAC (alta calidad)</translation>
    </message>
    <message>
        <source>🎶 OGG (开源)</source>
        <translation>🎶 OGG (abierto)</translation>
    </message>
    <message>
        <source>转换为:</source>
        <translation>Convertir a:</translation>
    </message>
    <message>
        <source>🎨 GIF 设置</source>
        <translation>🎨 Ajustes de GIF</translation>
    </message>
    <message>
        <source>10 FPS (小文件)</source>
        <translation>10 FPS (archivo pequeño)</translation>
    </message>
    <message>
        <source>15 FPS (推荐)</source>
        <translation>15 FPS (recomendado)</translation>
    </message>
    <message>
        <source>20 FPS (流畅)</source>
        <translation>20 FPS (fluido)</translation>
    </message>
    <message>
        <source>30 FPS (高质量)</source>
        <translation>30 FPS (alta calidad)</translation>
    </message>
    <message>
        <source>帧率:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>💡 提示：转换为 MP4 格式兼容性最好，GIF 适合制作动图分享。</source>
        <translation>💡 Consejo: MP4 es el más compatible; GIF sirve para compartir animaciones.</translation>
    </message>
    <message>
        <source> 导出转换文件</source>
        <translation> Exportar</translation>
    </message>
    <message>
        <source>✂️ 切分设置</source>
        <translation>✂️ División del audio</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>每段时长:</source>
        <translation>Duración de cada tramo:</translation>
    </message>
    <message>
        <source>保持原格式</source>
        <translation>Formato original</translation>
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
        <translation>💡 Consejo:
• el audio se divide en archivos de duración fija
• el último tramo puede ser más corto
• los archivos se guardan en una subcarpeta de la carpeta original
• admite MP3/WAV/FLAC/AAC/OGG/M4A, etc.</translation>
    </message>
    <message>
        <source> 开始切分</source>
        <translation> Dividir</translation>
    </message>
    <message>
        <source>📹 视频预览</source>
        <translation>📹 Vista previa del vídeo</translation>
    </message>
    <message>
        <source>⚙️ 配音设置</source>
        <translation>⚙️ Ajustes de doblaje</translation>
    </message>
    <message>
        <source>🎤 录音设备:</source>
        <translation>🎤 Micro:</translation>
    </message>
    <message>
        <source>🔊 监控:</source>
        <translation>🔊 Monitor:</translation>
    </message>
    <message>
        <source>⚙️ 模式:</source>
        <translation>⚙️ Modo:</translation>
    </message>
    <message>
        <source>替换原声</source>
        <translation>Reemplazar sonido</translation>
    </message>
    <message>
        <source>只保留新录音，删除视频原有声音</source>
        <translation>Conservar solo la nueva grabación y quitar el sonido original</translation>
    </message>
    <message>
        <source>混合原声</source>
        <translation>Mezclar con el original</translation>
    </message>
    <message>
        <source>保留原声 + 新录音混合</source>
        <translation>Sonido original + nueva grabación mezclados</translation>
    </message>
    <message>
        <source>📊 音量:</source>
        <translation>📊 Volumen:</translation>
    </message>
    <message>
        <source>原声</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>🔇 选项:</source>
        <translation>🔇 Opciones:</translation>
    </message>
    <message>
        <source>配音时静音播放（防回音）</source>
        <translation>Reproducir sin sonido al doblar (evita eco)</translation>
    </message>
    <message>
        <source>勾选后配音时视频静音播放，避免麦克风录到扬声器声音导致回音</source>
        <translation>El vídeo se reproduce en silencio al doblar para que el micrófono no capte los altavoces y se evite el eco</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; 就绪</source>
        <translation>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; Listo</translation>
    </message>
    <message>
        <source> 停止</source>
        <translation> Detener</translation>
    </message>
    <message>
        <source> 开始配音</source>
        <translation> Doblar</translation>
    </message>
    <message>
        <source>视频从头播放，同时录制麦克风
播放结束自动合成，或点击[停止]提前结束</source>
        <translation>El vídeo se reproduce desde el principio mientras graba el micrófono
Al terminar se combina automáticamente, o pulse [Detener] para acabar antes</translation>
    </message>
    <message>
        <source>输出文件不能是正在编辑的源文件，请另选文件名。</source>
        <translation>El archivo de salida no puede ser el archivo de origen que se está editando; elija otro nombre.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>所选范围太短，至少 0.5 秒</source>
        <translation>Rango demasiado corto; mínimo 0,5 segundos</translation>
    </message>
    <message>
        <source> 停止播放</source>
        <translation> Detener</translation>
    </message>
    <message>
        <source>✂️ 编辑视频</source>
        <translation>✂️ Editar vídeo</translation>
    </message>
    <message>
        <source>提取失败</source>
        <translation>Error de extracción</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>未生成</source>
        <translation>No generado</translation>
    </message>
    <message>
        <source>当前是正常速度（1.0倍速），无需变速处理</source>
        <translation>Velocidad normal (×1,0); no hace falta cambiarla</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>保存变速GIF</source>
        <translation>Guardar GIF con velocidad cambiada</translation>
    </message>
    <message>
        <source>GIF动图</source>
        <translation>Animación GIF</translation>
    </message>
    <message>
        <source>保存变速视频</source>
        <translation>Guardar vídeo con velocidad cambiada</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2...</source>
        <translation>Procesando %2 a velocidad ×%1...</translation>
    </message>
    <message>
        <source>变速处理</source>
        <translation>Cambio de velocidad</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2... %3%
已处理: %4 / %5</source>
        <translation>Procesando %2 a velocidad ×%1... %3%
Procesado: %4 / %5</translation>
    </message>
    <message>
        <source>变速处理失败</source>
        <translation>Error al cambiar la velocidad</translation>
    </message>
    <message>
        <source>✅ %1变速完成！

原始时长: %2
新时长: %3
播放速度: %4倍
文件大小: %5 MB</source>
        <translation>✅ ¡Cambio de velocidad completado (%1)!

Duración original: %2
Nueva duración: %3
Velocidad de reproducción: ×%4
Tamaño del archivo: %5 MB</translation>
    </message>
    <message>
        <source>⚠️ 无法计算：请先加载音频文件</source>
        <translation>⚠️ No se puede calcular: cargue primero un archivo de audio</translation>
    </message>
    <message>
        <source>📊 预览信息：
• 音频总时长：%1
• 每段时长：%2 秒
• 将生成：%3 个文件
• 文件名：%4_001.%5 ~ %4_%6.%5
• 最后片段：%7 秒</source>
        <translation>📊 Vista previa:
• duración total del audio: %1
• duración de cada tramo: %2 s
• se generarán: %3 archivos
• nombres: %4_001.%5 ~ %4_%6.%5
• último tramo: %7 s</translation>
    </message>
    <message>
        <source>无法获取音频时长，请检查文件是否有效！</source>
        <translation>No se puede obtener la duración del audio; ¡compruebe que el archivo sea válido!</translation>
    </message>
    <message>
        <source>正在切分音频...
将生成 %1 个文件</source>
        <translation>Dividiendo el audio...
Se generarán %1 archivos</translation>
    </message>
    <message>
        <source>音频切分</source>
        <translation>División de audio</translation>
    </message>
    <message>
        <source>切分失败</source>
        <translation>Error al dividir</translation>
    </message>
    <message>
        <source>音频切分失败！

可能原因：
1. 音频格式不支持
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>¡Error al dividir el audio!

Causas posibles:
1. formato de audio no admitido
2. archivo dañado
3. espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>切分完成</source>
        <translation>División completada</translation>
    </message>
    <message>
        <source>🎉 音频切分完成！</source>
        <translation>🎉 ¡División de audio completada!</translation>
    </message>
    <message>
        <source>已生成 %1 个文件
保存位置：%2</source>
        <translation>Se generaron %1 archivos
Ubicación: %2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>裁剪后的视频太短（至少需要0.5秒）</source>
        <translation>El vídeo recortado es demasiado corto (mínimo 0,5 segundos)</translation>
    </message>
    <message>
        <source>保存为...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>保存超时</source>
        <translation>Tiempo de guardado agotado</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>删除段覆盖了整个视频！没有内容可以保留。</source>
        <translation>¡Los tramos eliminados cubren todo el vídeo! No queda nada que conservar.</translation>
    </message>
    <message>
        <source>保留的视频太短（至少需要0.5秒）</source>
        <translation>El vídeo restante es demasiado corto (mínimo 0,5 segundos)</translation>
    </message>
    <message>
        <source>正在裁剪视频... %1%</source>
        <translation>Recortando el vídeo... %1%</translation>
    </message>
    <message>
        <source>正在提取视频片段...</source>
        <translation>Extrayendo tramos de vídeo...</translation>
    </message>
    <message>
        <source>正在提取片段 %1/%2...</source>
        <translation>Extrayendo tramo %1/%2...</translation>
    </message>
    <message>
        <source>提取片段 %1 失败</source>
        <translation>Error al extraer el tramo %1</translation>
    </message>
    <message>
        <source>正在合并片段...</source>
        <translation>Uniendo tramos...</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>No se puede crear un archivo temporal</translation>
    </message>
    <message>
        <source>合并视频失败</source>
        <translation>Error al unir el vídeo</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Guardado completado</translation>
    </message>
    <message>
        <source>✅ 已保存裁剪</source>
        <translation>✅ Recorte guardado</translation>
    </message>
    <message>
        <source>无效范围</source>
        <translation>Rango no válido</translation>
    </message>
    <message>
        <source>开始时间必须小于结束时间！
请在时间轴上选择要删除的片段。</source>
        <translation>¡El inicio debe ser anterior al final!
Elija en la línea de tiempo el tramo que desea eliminar.</translation>
    </message>
    <message>
        <source>范围太小</source>
        <translation>Rango demasiado pequeño</translation>
    </message>
    <message>
        <source>删除片段至少需要 0.1 秒！</source>
        <translation>¡El tramo eliminado debe durar al menos 0,1 segundos!</translation>
    </message>
    <message>
        <source>范围重叠</source>
        <translation>Rangos superpuestos</translation>
    </message>
    <message>
        <source>新的删除片段与已有片段重叠！
请选择不重叠的时间范围。</source>
        <translation>¡El nuevo tramo se superpone con uno existente!
Elija un rango que no se superponga.</translation>
    </message>
    <message>
        <source>删除 %1 - %2 (时长: %3)</source>
        <translation>Eliminar %1 - %2 (duración: %3)</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Confirmar vaciado</translation>
    </message>
    <message>
        <source>确定要清空所有删除片段吗？</source>
        <translation>¿Vaciar todos los tramos que eliminar?</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Error de vista previa</translation>
    </message>
    <message>
        <source>无法生成该段预览片段</source>
        <translation>No se puede generar la vista previa de este tramo</translation>
    </message>
    <message>
        <source>当前时间: </source>
        <translation>Tiempo actual: </translation>
    </message>
</context>
</TS>
