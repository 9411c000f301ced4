<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>AIServiceSettingsDialog</name>
    <message>
        <source>AI 服务设置</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>ScreenshotEditWindow</name>
    <message>
        <source>序号已重置为 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotToolbar</name>
    <message>
        <source>切换到录制模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箭头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>折线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裁剪纯色边框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滚动截图 (右键: 手动滚动)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识别二维码/条形码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加/取消水印
选中：显示水印
取消：隐藏水印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击下拉箭头选择其他功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制 (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭 (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换录制范围：区域/全屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换录制格式：视频/GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字识别 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取LaTeX公式 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLM解读 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>贴图 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLM翻译 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换到截图模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLM翻译</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取LaTeX公式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>翻译</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StickyNoteWindow</name>
    <message>
        <source>透明度 %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ 确认裁剪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 取消裁剪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✏️ 编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💾 保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📋 复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔄 旋转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↩️ 向左旋转 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>↪️ 向右旋转 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🪞 镜像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>👁 透明度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100% (不透明)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💡 提示: Ctrl+滚轮 微调</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ 关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnifiedSettingsDialog</name>
    <message>
        <source>设置中心</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
