<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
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
        <translation>Skarbo - スクリーンショットと録画</translation>
    </message>
    <message>
        <source>区域截图 (F1)</source>
        <translation>範囲スクリーンショット (F1)</translation>
    </message>
    <message>
        <source>打开图片/视频</source>
        <translation>画像/動画を開く</translation>
    </message>
    <message>
        <source>录制屏幕</source>
        <translation>画面を録画</translation>
    </message>
    <message>
        <source>退出确认</source>
        <translation>終了の確認</translation>
    </message>
    <message>
        <source>当前正在录制，是否要停止录制并退出程序？
未保存的录制将丢失！</source>
        <translation>録画中です。録画を停止して終了しますか？
保存されていない録画は失われます！</translation>
    </message>
    <message>
        <source>关闭应用</source>
        <translation>アプリを終了</translation>
    </message>
    <message>
        <source>关于 Skarbo</source>
        <translation>Skarbo について</translation>
    </message>
    <message>
        <source>从像素到无限可能</source>
        <translation>ピクセルから無限の可能性へ</translation>
    </message>
    <message>
        <source>一个免费免登录的截图、录屏、OCR工具</source>
        <translation>ログイン不要の無料スクリーンショット・画面録画・OCR ツール</translation>
    </message>
    <message>
        <source>官方网站</source>
        <translation>公式サイト</translation>
    </message>
    <message>
        <source>剪贴板贴图 (%1)</source>
        <translation>クリップボード画像をピン留め (%1)</translation>
    </message>
    <message>
        <source>剪贴板保存到文件夹 (%1)</source>
        <translation>クリップボードをフォルダーに保存 (%1)</translation>
    </message>
    <message>
        <source>⏹ 停止录制 (%1)</source>
        <translation>⏹ 録画を停止 (%1)</translation>
    </message>
    <message>
        <source>
💡 可在 设置 → 快捷键设置 中更改</source>
        <translation>
💡 設定 → ショートカットキー で変更できます</translation>
    </message>
    <message>
        <source>快捷键冲突</source>
        <translation>ショートカットキーの競合</translation>
    </message>
    <message>
        <source>历史截图</source>
        <translation>スクリーンショット履歴</translation>
    </message>
    <message>
        <source>🖼️ 快速浏览</source>
        <translation>🖼️ クイック閲覧</translation>
    </message>
    <message>
        <source>📂 打开历史文件夹</source>
        <translation>📂 履歴フォルダーを開く</translation>
    </message>
    <message>
        <source>📁 更改保存路径...</source>
        <translation>📁 保存先を変更...</translation>
    </message>
    <message>
        <source>🗑️ 清空历史记录</source>
        <translation>🗑️ 履歴を消去</translation>
    </message>
    <message>
        <source>⏹️ 停止录制</source>
        <translation>⏹️ 録画を停止</translation>
    </message>
    <message>
        <source>⏸️ 暂停录制</source>
        <translation>⏸️ 録画を一時停止</translation>
    </message>
    <message>
        <source>设置中心...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>メイン画面を表示</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>🌙 深色主题</source>
        <translation>🌙 ダークテーマ</translation>
    </message>
    <message>
        <source>🌐 语言 / Language</source>
        <translation>🌐 言語 / Language</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>使用手册</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>反馈与建议</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>打开日志文件</source>
        <translation>ログファイルを開く</translation>
    </message>
    <message>
        <source>🌐 官方网站</source>
        <translation>🌐 公式サイト</translation>
    </message>
    <message>
        <source>关于 Skarbo v%1</source>
        <translation>Skarbo v%1 について</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>☀️ 亮色主题</source>
        <translation>☀️ ライトテーマ</translation>
    </message>
    <message>
        <source>语言已切换</source>
        <translation>言語を切り替えました</translation>
    </message>
    <message>
        <source>界面语言已切换。部分界面需要重启应用后生效。</source>
        <translation>表示言語を切り替えました。一部の画面はアプリの再起動後に反映されます。</translation>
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
