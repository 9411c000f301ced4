<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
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
        <translation>Skarbo - Capture et enregistrement</translation>
    </message>
    <message>
        <source>区域截图 (F1)</source>
        <translation>Capture de zone (F1)</translation>
    </message>
    <message>
        <source>打开图片/视频</source>
        <translation>Ouvrir une image/vidéo</translation>
    </message>
    <message>
        <source>录制屏幕</source>
        <translation>Enregistrer l’écran</translation>
    </message>
    <message>
        <source>退出确认</source>
        <translation>Confirmer la fermeture</translation>
    </message>
    <message>
        <source>当前正在录制，是否要停止录制并退出程序？
未保存的录制将丢失！</source>
        <translation>Un enregistrement est en cours. Arrêter l’enregistrement et quitter ?
Les enregistrements non sauvegardés seront perdus !</translation>
    </message>
    <message>
        <source>关闭应用</source>
        <translation>Fermer l’application</translation>
    </message>
    <message>
        <source>关于 Skarbo</source>
        <translation>À propos de Skarbo</translation>
    </message>
    <message>
        <source>从像素到无限可能</source>
        <translation>Des pixels aux possibilités infinies</translation>
    </message>
    <message>
        <source>一个免费免登录的截图、录屏、OCR工具</source>
        <translation>Un outil gratuit de capture d’écran, d’enregistrement et d’OCR, sans inscription</translation>
    </message>
    <message>
        <source>官方网站</source>
        <translation>Site officiel</translation>
    </message>
    <message>
        <source>剪贴板贴图 (%1)</source>
        <translation>Épingler l’image du presse-papiers (%1)</translation>
    </message>
    <message>
        <source>剪贴板保存到文件夹 (%1)</source>
        <translation>Enregistrer le presse-papiers dans un dossier (%1)</translation>
    </message>
    <message>
        <source>⏹ 停止录制 (%1)</source>
        <translation>⏹ Arrêter l’enregistrement (%1)</translation>
    </message>
    <message>
        <source>
💡 可在 设置 → 快捷键设置 中更改</source>
        <translation>
💡 Modifiables dans Paramètres → Raccourcis</translation>
    </message>
    <message>
        <source>快捷键冲突</source>
        <translation>Conflit de raccourcis</translation>
    </message>
    <message>
        <source>历史截图</source>
        <translation>Historique des captures</translation>
    </message>
    <message>
        <source>🖼️ 快速浏览</source>
        <translation>🖼️ Parcourir</translation>
    </message>
    <message>
        <source>📂 打开历史文件夹</source>
        <translation>📂 Ouvrir le dossier d’historique</translation>
    </message>
    <message>
        <source>📁 更改保存路径...</source>
        <translation>📁 Changer l’emplacement...</translation>
    </message>
    <message>
        <source>🗑️ 清空历史记录</source>
        <translation>🗑️ Effacer l’historique</translation>
    </message>
    <message>
        <source>⏹️ 停止录制</source>
        <translation>⏹️ Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>⏸️ 暂停录制</source>
        <translation>⏸️ Mettre en pause</translation>
    </message>
    <message>
        <source>设置中心...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>🌙 深色主题</source>
        <translation>🌙 Thème sombre</translation>
    </message>
    <message>
        <source>🌐 语言 / Language</source>
        <translation>🌐 Langue / Language</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>使用手册</source>
        <translation>Guide d’utilisation</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>反馈与建议</source>
        <translation>Commentaires et suggestions</translation>
    </message>
    <message>
        <source>打开日志文件</source>
        <translation>Ouvrir les journaux</translation>
    </message>
    <message>
        <source>🌐 官方网站</source>
        <translation>🌐 Site officiel</translation>
    </message>
    <message>
        <source>关于 Skarbo v%1</source>
        <translation>À propos de Skarbo v%1</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>☀️ 亮色主题</source>
        <translation>☀️ Thème clair</translation>
    </message>
    <message>
        <source>语言已切换</source>
        <translation>Langue modifiée</translation>
    </message>
    <message>
        <source>界面语言已切换。部分界面需要重启应用后生效。</source>
        <translation>La langue de l’interface a été modifiée. Certaines fenêtres ne changent qu’après un redémarrage.</translation>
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
