<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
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
        <translation>Skarbo - 스크린샷 및 녹화</translation>
    </message>
    <message>
        <source>区域截图 (F1)</source>
        <translation>영역 스크린샷 (F1)</translation>
    </message>
    <message>
        <source>打开图片/视频</source>
        <translation>이미지/동영상 열기</translation>
    </message>
    <message>
        <source>录制屏幕</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>退出确认</source>
        <translation>종료 확인</translation>
    </message>
    <message>
        <source>当前正在录制，是否要停止录制并退出程序？
未保存的录制将丢失！</source>
        <translation>녹화 중입니다. 녹화를 중지하고 종료하시겠습니까?
저장되지 않은 녹화는 사라집니다!</translation>
    </message>
    <message>
        <source>关闭应用</source>
        <translation>앱 종료</translation>
    </message>
    <message>
        <source>关于 Skarbo</source>
        <translation>Skarbo 정보</translation>
    </message>
    <message>
        <source>从像素到无限可能</source>
        <translation>픽셀에서 무한한 가능성으로</translation>
    </message>
    <message>
        <source>一个免费免登录的截图、录屏、OCR工具</source>
        <translation>로그인 없이 쓰는 무료 스크린샷, 화면 녹화, OCR 도구</translation>
    </message>
    <message>
        <source>官方网站</source>
        <translation>공식 웹사이트</translation>
    </message>
    <message>
        <source>剪贴板贴图 (%1)</source>
        <translation>클립보드 이미지 고정 (%1)</translation>
    </message>
    <message>
        <source>剪贴板保存到文件夹 (%1)</source>
        <translation>클립보드를 폴더에 저장 (%1)</translation>
    </message>
    <message>
        <source>⏹ 停止录制 (%1)</source>
        <translation>⏹ 녹화 중지 (%1)</translation>
    </message>
    <message>
        <source>
💡 可在 设置 → 快捷键设置 中更改</source>
        <translation>
💡 설정 → 단축키에서 변경할 수 있습니다</translation>
    </message>
    <message>
        <source>快捷键冲突</source>
        <translation>단축키 충돌</translation>
    </message>
    <message>
        <source>历史截图</source>
        <translation>스크린샷 기록</translation>
    </message>
    <message>
        <source>🖼️ 快速浏览</source>
        <translation>🖼️ 빠른 보기</translation>
    </message>
    <message>
        <source>📂 打开历史文件夹</source>
        <translation>📂 기록 폴더 열기</translation>
    </message>
    <message>
        <source>📁 更改保存路径...</source>
        <translation>📁 저장 위치 변경...</translation>
    </message>
    <message>
        <source>🗑️ 清空历史记录</source>
        <translation>🗑️ 기록 지우기</translation>
    </message>
    <message>
        <source>⏹️ 停止录制</source>
        <translation>⏹️ 녹화 중지</translation>
    </message>
    <message>
        <source>⏸️ 暂停录制</source>
        <translation>⏸️ 녹화 일시 중지</translation>
    </message>
    <message>
        <source>设置中心...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>메인 창 표시</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>로그인 시 자동 실행</translation>
    </message>
    <message>
        <source>🌙 深色主题</source>
        <translation>🌙 어두운 테마</translation>
    </message>
    <message>
        <source>🌐 语言 / Language</source>
        <translation>🌐 언어 / Language</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>使用手册</source>
        <translation>사용 설명서</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>反馈与建议</source>
        <translation>피드백 및 제안</translation>
    </message>
    <message>
        <source>打开日志文件</source>
        <translation>로그 파일 열기</translation>
    </message>
    <message>
        <source>🌐 官方网站</source>
        <translation>🌐 공식 웹사이트</translation>
    </message>
    <message>
        <source>关于 Skarbo v%1</source>
        <translation>Skarbo v%1 정보</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>☀️ 亮色主题</source>
        <translation>☀️ 밝은 테마</translation>
    </message>
    <message>
        <source>语言已切换</source>
        <translation>언어가 변경되었습니다</translation>
    </message>
    <message>
        <source>界面语言已切换。部分界面需要重启应用后生效。</source>
        <translation>인터페이스 언어가 변경되었습니다. 일부 화면은 앱을 다시 시작한 후에 적용됩니다.</translation>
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
