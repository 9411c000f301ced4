<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>AIDialogWindow</name>
    <message>
        <source>AI 对话</source>
        <translation>AI 대화</translation>
    </message>
    <message>
        <source>🤖 选择AI模型:</source>
        <translation>🤖 AI 모델 선택:</translation>
    </message>
    <message>
        <source>选择要使用的AI模型</source>
        <translation>사용할 AI 모델 선택</translation>
    </message>
    <message>
        <source>🗑️ 新对话</source>
        <translation>🗑️ 새 대화</translation>
    </message>
    <message>
        <source>清除对话历史，开始新的对话</source>
        <translation>대화 기록을 지우고 새 대화를 시작합니다</translation>
    </message>
    <message>
        <source>截图后，输入问题开始对话...</source>
        <translation>스크린샷을 찍은 후 질문을 입력해 대화를 시작하세요...</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>📋 模板:</source>
        <translation>📋 템플릿:</translation>
    </message>
    <message>
        <source>请输入您的问题...
Enter 发送，Shift+Enter 换行</source>
        <translation>질문을 입력하세요...
Enter 보내기, Shift+Enter 줄바꿈</translation>
    </message>
    <message>
        <source>📤 发送</source>
        <translation>📤 보내기</translation>
    </message>
    <message>
        <source>⏹ 停止</source>
        <translation>⏹ 중지</translation>
    </message>
    <message>
        <source>🔄 清空</source>
        <translation>🔄 지우기</translation>
    </message>
    <message>
        <source>💡 深度思考</source>
        <translation>💡 심층 사고</translation>
    </message>
    <message>
        <source>开启后AI会先进行推理思考再回答，适合复杂问题（会消耗更多时间和Token）</source>
        <translation>켜면 AI가 먼저 추론한 뒤 답변합니다. 복잡한 질문에 적합합니다(시간과 Token을 더 많이 소모합니다)</translation>
    </message>
    <message>
        <source>Skarbo AI - 视觉模型</source>
        <translation>Skarbo AI - 비전 모델</translation>
    </message>
    <message>
        <source>Skarbo AI（支持图片识别）</source>
        <translation>Skarbo AI(이미지 인식 지원)</translation>
    </message>
    <message>
        <source>Skarbo AI - 语言模型</source>
        <translation>Skarbo AI - 언어 모델</translation>
    </message>
    <message>
        <source>Skarbo AI（仅文本，自动识别文字）</source>
        <translation>Skarbo AI(텍스트 전용, 문자 자동 인식)</translation>
    </message>
    <message>
        <source>⚠️ 请配置支持图片识别的AI模型</source>
        <translation>⚠️ 이미지 인식을 지원하는 AI 모델을 설정하세요</translation>
    </message>
    <message>
        <source>📷 当前截图：</source>
        <translation>📷 현재 스크린샷:</translation>
    </message>
    <message>
        <source>输入问题后发送，开始与 AI 对话</source>
        <translation>질문을 입력해 보내면 AI와 대화가 시작됩니다</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>请输入问题！</source>
        <translation>질문을 입력하세요!</translation>
    </message>
    <message>
        <source>正在处理中，请稍候...</source>
        <translation>처리 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>对话已被其他 AI 请求中断，请重新发送</source>
        <translation>다른 AI 요청으로 대화가 중단되었습니다. 다시 보내 주세요</translation>
    </message>
    <message>
        <source>⏹ 已停止生成（内容未保存到对话历史）</source>
        <translation>⏹ 생성을 중지했습니다(내용은 대화 기록에 저장되지 않음)</translation>
    </message>
    <message>
        <source>没有内容可复制</source>
        <translation>복사할 내용이 없습니다</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 선택 내용 복사</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 전체 복사</translation>
    </message>
    <message>
        <source>请求速率超限</source>
        <translation>요청 속도 제한 초과</translation>
    </message>
    <message>
        <source>请稍后再试</source>
        <translation>잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>API 配额已用完</source>
        <translation>API 할당량을 모두 사용했습니다</translation>
    </message>
    <message>
        <source>请检查账户余额或升级套餐</source>
        <translation>계정 잔액을 확인하거나 요금제를 업그레이드하세요</translation>
    </message>
    <message>
        <source>API Key 无效</source>
        <translation>API Key가 유효하지 않습니다</translation>
    </message>
    <message>
        <source>请检查 API Key 是否正确</source>
        <translation>API Key가 올바른지 확인하세요</translation>
    </message>
    <message>
        <source>API 认证失败</source>
        <translation>API 인증 실패</translation>
    </message>
    <message>
        <source>API 返回了错误</source>
        <translation>API에서 오류를 반환했습니다</translation>
    </message>
    <message>
        <source>请检查配置或稍后再试</source>
        <translation>설정을 확인하거나 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>API 访问被拒绝</source>
        <translation>API 접근이 거부되었습니다</translation>
    </message>
    <message>
        <source>请检查 API Key 权限或账户配额</source>
        <translation>API Key 권한 또는 계정 할당량을 확인하세요</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>요청이 너무 많습니다</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用</source>
        <translation>AI 서비스를 일시적으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>服务器出现问题，请稍后再试</source>
        <translation>서버에 문제가 발생했습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>연결이 거부되었습니다</translation>
    </message>
    <message>
        <source>请检查网络或 API 地址是否正确</source>
        <translation>네트워크 또는 API 주소가 올바른지 확인하세요</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>서버가 연결을 닫았습니다</translation>
    </message>
    <message>
        <source>找不到服务器</source>
        <translation>서버를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请检查 Base URL 是否正确</source>
        <translation>Base URL이 올바른지 확인하세요</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>요청 시간 초과</translation>
    </message>
    <message>
        <source>请检查网络连接</source>
        <translation>네트워크 연결을 확인하세요</translation>
    </message>
    <message>
        <source>SSL 连接失败</source>
        <translation>SSL 연결 실패</translation>
    </message>
    <message>
        <source>请检查网络环境或证书</source>
        <translation>네트워크 환경 또는 인증서를 확인하세요</translation>
    </message>
    <message>
        <source>服务器返回错误 (HTTP %1)</source>
        <translation>서버 오류 (HTTP %1)</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>네트워크 연결 실패</translation>
    </message>
    <message>
        <source>AI 没有返回内容</source>
        <translation>AI가 내용을 반환하지 않았습니다</translation>
    </message>
    <message>
        <source>请检查模型配置或稍后再试</source>
        <translation>모델 설정을 확인하거나 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>选择常用提示词模板...</source>
        <translation>자주 쓰는 프롬프트 템플릿 선택...</translation>
    </message>
    <message>
        <source>请先输入内容再保存为模板</source>
        <translation>템플릿으로 저장하려면 먼저 내용을 입력하세요</translation>
    </message>
    <message>
        <source>暂无已保存的模板</source>
        <translation>저장된 템플릿이 없습니다</translation>
    </message>
    <message>
        <source>管理提示词模板</source>
        <translation>프롬프트 템플릿 관리</translation>
    </message>
    <message>
        <source>📋 共有 %1 个模板（勾选要删除的项）：</source>
        <translation>📋 템플릿 %1개(삭제할 항목을 선택하세요):</translation>
    </message>
    <message>
        <source>✓ 全选</source>
        <translation>✓ 전체</translation>
    </message>
    <message>
        <source>⇄ 反选</source>
        <translation>⇄ 선택 반전</translation>
    </message>
    <message>
        <source>🗑️ 删除选中</source>
        <translation>🗑️ 선택 항목 삭제</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>请先勾选要删除的模板</source>
        <translation>삭제할 템플릿을 먼저 선택하세요</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>确定要删除 %1 个模板吗？</source>
        <translation>템플릿 %1개를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>서버 응답을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>请检查 Base URL 或稍后再试</source>
        <translation>Base URL을 확인하거나 나중에 다시 시도하세요</translation>
    </message>
</context>
<context>
    <name>AIServiceRefusal</name>
    <message>
        <source>翻译功能需要 AI 服务。</source>
        <translation>번역 기능에는 AI 서비스가 필요합니다.</translation>
    </message>
    <message>
        <source>智能解读功能需要 AI 服务。</source>
        <translation>스마트 해설 기능에는 AI 서비스가 필요합니다.</translation>
    </message>
    <message>
        <source>表格识别功能需要 AI 服务。</source>
        <translation>표 인식 기능에는 AI 서비스가 필요합니다.</translation>
    </message>
    <message>
        <source>AI 对话功能需要支持图片识别的 AI 服务。</source>
        <translation>AI 대화에는 이미지를 인식할 수 있는 AI 서비스가 필요합니다.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能需要 Skarbo AI 服务，此版本没有配置该服务的地址，无法使用。</source>
        <translation>LaTeX 수식 인식 기능에는 Skarbo AI 서비스가 필요하지만, 이 빌드에는 해당 서비스 주소가 구성되어 있지 않아 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能仅支持 Skarbo AI 服务。</source>
        <translation>LaTeX 수식 인식 기능은 Skarbo AI 서비스에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>「AI 서비스 설정」에서 「Skarbo AI」를 선택하거나, 「사용자 지정 AI 서비스」를 선택하고 직접 사용할 대형 언어 모델 서비스(OpenAI 호환 Base URL과 API Key)를 추가하세요.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>「AI 서비스 설정」에서 「사용자 지정 AI 서비스」를 선택하고 직접 사용할 대형 언어 모델 서비스(OpenAI 호환 Base URL과 API Key)를 추가하세요.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>「AI 서비스 설정」에서 「Skarbo AI」를 선택하거나, 「사용자 지정 AI 서비스」를 선택하고 이미지를 인식할 수 있는 대형 언어 모델 서비스(OpenAI 호환 Base URL과 API Key)를 추가하세요.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>「AI 서비스 설정」에서 「사용자 지정 AI 서비스」를 선택하고 이미지를 인식할 수 있는 대형 언어 모델 서비스(OpenAI 호환 Base URL과 API Key)를 추가하세요.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并启用百度表格识别（填写 API Key 和 Secret Key）。</source>
        <translation>「AI 서비스 설정」에서 「Skarbo AI」를 선택하거나, 「사용자 지정 AI 서비스」를 선택하고 Baidu 표 인식을 사용하도록 설정하세요(API Key와 Secret Key 입력).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，启用百度表格识别并填写 API Key 和 Secret Key。</source>
        <translation>「AI 서비스 설정」에서 「사용자 지정 AI 서비스」를 선택하고 Baidu 표 인식을 사용하도록 설정한 뒤 API Key와 Secret Key를 입력하세요.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」。</source>
        <translation>「AI 서비스 설정」에서 「Skarbo AI」를 선택하세요.</translation>
    </message>
    <message>
        <source>需要配置AI模型</source>
        <translation>AI 모델 설정 필요</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>기능을 사용할 수 없음</translation>
    </message>
    <message>
        <source>翻译服务不可用</source>
        <translation>번역 서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>没有配置可用的翻译服务！</source>
        <translation>사용 가능한 번역 서비스가 설정되지 않았습니다!</translation>
    </message>
    <message>
        <source>服务未配置</source>
        <translation>서비스 미설정</translation>
    </message>
    <message>
        <source>表格识别服务未配置或未启用。</source>
        <translation>표 인식 서비스가 설정되지 않았거나 사용하도록 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>AI服务不可用</source>
        <translation>AI 서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>没有配置可用的AI服务！</source>
        <translation>사용 가능한 AI 서비스가 설정되지 않았습니다!</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR을 사용할 수 없음</translation>
    </message>
    <message>
        <source>请先在 AI 服务设置中启用 OCR 服务</source>
        <translation>먼저 AI 서비스 설정에서 OCR 서비스를 사용하도록 설정하세요</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR 기능을 사용할 수 없음</translation>
    </message>
    <message>
        <source>翻译功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>번역 기능을 사용하려면 먼저 스크린샷의 텍스트를 인식해야 합니다
먼저 OCR 모델을 다운로드하거나 클라우드 서비스를 설정하세요.</translation>
    </message>
    <message>
        <source>智能解读功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>스마트 해설 기능을 사용하려면 먼저 스크린샷의 텍스트를 인식해야 합니다
먼저 OCR 모델을 다운로드하거나 클라우드 서비스를 설정하세요.</translation>
    </message>
    <message>
        <source>打开 AI 服务配置</source>
        <translation>AI 서비스 설정 열기</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsDialog</name>
    <message>
        <source>使用说明</source>
        <translation>사용 방법</translation>
    </message>
    <message>
        <source>AI 服务配置</source>
        <translation>AI 서비스 설정</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>번역 설정</translation>
    </message>
    <message>
        <source>目标语言:</source>
        <translation>대상 언어:</translation>
    </message>
    <message>
        <source>风格:</source>
        <translation>스타일:</translation>
    </message>
    <message>
        <source>保持格式</source>
        <translation>서식 유지</translation>
    </message>
    <message>
        <source>尽可能保留原文的换行、段落和排版格式</source>
        <translation>원문의 줄바꿈, 단락, 레이아웃을 최대한 유지합니다</translation>
    </message>
    <message>
        <source>翻译模式:</source>
        <translation>번역 모드:</translation>
    </message>
    <message>
        <source>AI 服务来源</source>
        <translation>AI 서비스 출처</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>여러 개 선택 가능, 우선순위 고정: 사용자 지정 &gt; Skarbo &gt; 로컬</translation>
    </message>
    <message>
        <source>🌐 Skarbo AI</source>
        <translation>🌐 Skarbo AI</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>← 无需配置，即开即用</source>
        <translation>← 설정 없이 바로 사용</translation>
    </message>
    <message>
        <source>⚙️ 自定义 AI 服务</source>
        <translation>⚙️ 사용자 지정 AI 서비스</translation>
    </message>
    <message>
        <source>← 使用您自己的 API Key</source>
        <translation>← 내 API Key 사용</translation>
    </message>
    <message>
        <source>💻 只使用本地服务</source>
        <translation>💻 로컬 서비스만 사용</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>← 仅本地OCR，无需联网</source>
        <translation>← 로컬 OCR만, 네트워크 불필요</translation>
    </message>
    <message>
        <source>配置您自己的 AI 服务账户。大模型服务可以自由添加和删除，特定服务（如百度 OCR）为固定配置。</source>
        <translation>내 AI 서비스 계정을 설정합니다. 대형 모델 서비스는 자유롭게 추가·삭제할 수 있으며, 특정 서비스(Baidu OCR 등)는 고정 설정입니다.</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>대형 언어 모델</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ 서비스 추가</translation>
    </message>
    <message>
        <source>暂无配置，点击「+ 添加服务」添加您的大模型服务</source>
        <translation>설정이 없습니다. 「+ 서비스 추가」를 눌러 대형 모델 서비스를 추가하세요</translation>
    </message>
    <message>
        <source>特定服务</source>
        <translation>특정 서비스</translation>
    </message>
    <message>
        <source>以下服务为特定能力服务，配置项固定不可增删。</source>
        <translation>다음은 특정 기능 서비스이며 설정 항목은 고정되어 추가·삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Baidu OCR 서비스 사용</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Baidu 표 인식</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Baidu 표 인식 서비스 사용</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>표 인식 URL:</translation>
    </message>
    <message>
        <source>Skarbo AI 云服务</source>
        <translation>Skarbo AI 클라우드 서비스</translation>
    </message>
    <message>
        <source>无需配置，开箱即用的 AI 能力</source>
        <translation>설정 없이 바로 쓰는 AI 기능</translation>
    </message>
    <message>
        <source>本地离线服务</source>
        <translation>로컬 오프라인 서비스</translation>
    </message>
    <message>
        <source>完全离线运行，无需网络连接</source>
        <translation>완전히 오프라인으로 동작하며 네트워크 연결이 필요 없습니다</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>确定要删除服务「%1」吗？</source>
        <translation>서비스 「%1」을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>加载配置失败</source>
        <translation>설정을 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>配置错误</source>
        <translation>설정 오류</translation>
    </message>
    <message>
        <source>百度 OCR 已启用但 API Key 或 Secret Key 为空！</source>
        <translation>Baidu OCR이 사용 설정되었지만 API Key 또는 Secret Key가 비어 있습니다!</translation>
    </message>
    <message>
        <source>百度表格识别已启用但 API Key 或 Secret Key 为空！</source>
        <translation>Baidu 표 인식이 사용 설정되었지만 API Key 또는 Secret Key가 비어 있습니다!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>加载配置时发生错误：%1
将使用默认配置。</source>
        <translation>설정을 불러오는 중 오류가 발생했습니다: %1
기본 설정을 사용합니다.</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 API Key 为空！</source>
        <translation>서비스 “%1”이(가) 사용 설정되어 있지만 API Key가 비어 있습니다!</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 Base URL 为空！</source>
        <translation>서비스 “%1”이(가) 사용 설정되어 있지만 Base URL이 비어 있습니다!</translation>
    </message>
    <message>
        <source>保存配置时发生错误：%1</source>
        <translation>설정을 저장하는 중 오류가 발생했습니다: %1</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsWidget</name>
    <message>
        <source>AI 服务来源</source>
        <translation>AI 서비스 출처</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>여러 개 선택 가능, 우선순위 고정: 사용자 지정 &gt; Skarbo &gt; 로컬</translation>
    </message>
    <message>
        <source>自定义 AI 服务（使用自己的 API Key）</source>
        <translation>사용자 지정 AI 서비스(내 API Key 사용)</translation>
    </message>
    <message>
        <source>配置自己的大语言模型和特定服务，优先级最高</source>
        <translation>내 대형 언어 모델과 특정 서비스를 설정합니다. 우선순위가 가장 높습니다</translation>
    </message>
    <message>
        <source>Skarbo AI（推荐，开箱即用）</source>
        <translation>Skarbo AI(추천, 바로 사용 가능)</translation>
    </message>
    <message>
        <source>云端AI服务，功能完整，无需配置</source>
        <translation>클라우드 AI 서비스, 모든 기능 제공, 설정 불필요</translation>
    </message>
    <message>
        <source>仅本地服务（离线，仅支持OCR）</source>
        <translation>로컬 서비스만(오프라인, OCR만 지원)</translation>
    </message>
    <message>
        <source>无需联网，仅使用本地OCR功能，优先级最低</source>
        <translation>네트워크 없이 로컬 OCR 기능만 사용합니다. 우선순위가 가장 낮습니다</translation>
    </message>
    <message>
        <source>OCR 配置</source>
        <translation>OCR 설정</translation>
    </message>
    <message>
        <source>显示识别结果窗口（默认）</source>
        <translation>인식 결과 창 표시(기본값)</translation>
    </message>
    <message>
        <source>OCR 完成后弹出结果窗口，可查看、编辑和复制</source>
        <translation>OCR 완료 후 결과 창을 띄워 확인, 편집, 복사할 수 있습니다</translation>
    </message>
    <message>
        <source>不显示窗口，自动复制到剪贴板</source>
        <translation>창을 표시하지 않고 클립보드에 자동 복사</translation>
    </message>
    <message>
        <source>OCR 完成后直接将识别文本复制到剪贴板，不弹出窗口</source>
        <translation>OCR 완료 후 창을 띄우지 않고 인식한 텍스트를 클립보드에 바로 복사합니다</translation>
    </message>
    <message>
        <source>OCR结果窗口默认置顶</source>
        <translation>OCR 결과 창을 기본으로 항상 위에 표시</translation>
    </message>
    <message>
        <source>勾选后，新打开的OCR识别结果窗口将自动置顶显示，方便摘抄内容</source>
        <translation>선택하면 새로 연 OCR 인식 결과 창이 자동으로 항상 위에 표시되어 내용을 옮겨 적기 편합니다</translation>
    </message>
    <message>
        <source>💡 置顶后窗口将保持在最前，不会被其他窗口遮挡。每个窗口仍可单独取消置顶。</source>
        <translation>💡 항상 위로 설정한 창은 맨 앞에 유지되어 다른 창에 가려지지 않습니다. 창마다 따로 해제할 수도 있습니다.</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>번역 설정</translation>
    </message>
    <message>
        <source>目标语言：</source>
        <translation>대상 언어:</translation>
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
        <translation>번역 스타일:</translation>
    </message>
    <message>
        <source>翻译模式：</source>
        <translation>번역 모드:</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>대형 언어 모델</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ 서비스 추가</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Baidu OCR 서비스 사용</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Baidu 표 인식</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Baidu 표 인식 서비스 사용</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>표 인식 URL:</translation>
    </message>
</context>
<context>
    <name>AISettingsParts</name>
    <message>
        <source>请输入百度 API Key</source>
        <translation>Baidu API Key를 입력하세요</translation>
    </message>
    <message>
        <source>请输入百度 Secret Key</source>
        <translation>Baidu Secret Key를 입력하세요</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>抹除原文背景</source>
        <translation>원문 배경 지우기</translation>
    </message>
    <message>
        <source>在叠加译文前，用背景色填充原文区域</source>
        <translation>번역문을 겹치기 전에 원문 영역을 배경색으로 채웁니다</translation>
    </message>
    <message>
        <source>译文偏移:</source>
        <translation>번역문 오프셋:</translation>
    </message>
    <message>
        <source>所有译文整体向下偏移的像素数</source>
        <translation>모든 번역문을 아래로 이동할 픽셀 수</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>직역</translation>
    </message>
    <message>
        <source>逐字逐句翻译，保持原文结构</source>
        <translation>단어와 문장 그대로 번역하여 원문 구조를 유지합니다</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>의역</translation>
    </message>
    <message>
        <source>根据语境灵活翻译，更符合目标语言习惯（推荐）</source>
        <translation>문맥에 따라 유연하게 번역하여 대상 언어에 더 자연스럽게 만듭니다(추천)</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>현지화</translation>
    </message>
    <message>
        <source>文化适配翻译，转换习语和文化特定表达</source>
        <translation>문화에 맞춰 번역하여 관용구와 문화 특유의 표현을 바꿉니다</translation>
    </message>
    <message>
        <source>文本翻译</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>译文显示在文本面板中，通顺自然</source>
        <translation>번역문을 텍스트 패널에 자연스럽게 표시합니다</translation>
    </message>
    <message>
        <source>图片翻译</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>译文直接叠加到原图上，方便对照</source>
        <translation>번역문을 원본 이미지 위에 바로 겹쳐 비교하기 쉽습니다</translation>
    </message>
    <message>
        <source>此版本未配置 Skarbo AI 服务地址，不可用</source>
        <translation>이 빌드에는 Skarbo AI 서비스 주소가 구성되어 있지 않아 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>BaiduOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>이미지가 너무 큽니다. 더 작은 영역을 캡처하세요</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>스크린샷 데이터가 유효하지 않습니다. 다시 캡처한 후 시도하세요</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>응답이 유효한 JSON 객체가 아닙니다</translation>
    </message>
    <message>
        <source>响应中没有 words_result 字段</source>
        <translation>응답에 words_result 필드가 없습니다</translation>
    </message>
</context>
<context>
    <name>BaiduServiceBase</name>
    <message>
        <source>已开始新的识别，此请求已取消</source>
        <translation>새 인식이 시작되어 이 요청은 취소되었습니다</translation>
    </message>
</context>
<context>
    <name>BaiduTableOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>이미지가 너무 큽니다. 더 작은 영역을 캡처하세요</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>스크린샷 데이터가 유효하지 않습니다. 다시 캡처한 후 시도하세요</translation>
    </message>
</context>
<context>
    <name>ComponentDownloader</name>
    <message>
        <source>未知源</source>
        <translation>알 수 없는 소스</translation>
    </message>
    <message>
        <source>所有下载源均失败 (%1/%2)：

最后错误：%3

请检查：
1. 网络连接是否正常
2. 防火墙设置
3. 稍后重试</source>
        <translation>모든 다운로드 소스에서 실패했습니다 (%1/%2):

마지막 오류: %3

다음을 확인하세요:
1. 네트워크 연결이 정상인지
2. 방화벽 설정
3. 잠시 후 다시 시도</translation>
    </message>
    <message>
        <source>下载的文件超过 %1 MB，已停止下载</source>
        <translation>다운로드한 파일이 %1 MB를 넘어 다운로드를 중지했습니다</translation>
    </message>
    <message>
        <source>解压文件失败：解压后的文件超过 %1 MB</source>
        <translation>파일 압축 해제 실패: 압축 해제된 파일이 %1 MB를 넘습니다</translation>
    </message>
    <message>
        <source>解压文件失败：压缩包中的条目超过 %1 个</source>
        <translation>파일 압축 해제 실패: 압축 파일의 항목이 %1개를 넘습니다</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>即将开始录制...</source>
        <translation>곧 녹화 시작...</translation>
    </message>
</context>
<context>
    <name>CredentialRedirect</name>
    <message>
        <source>服务地址重定向到了其他主机，已停止请求</source>
        <translation>서비스 주소가 다른 호스트로 리디렉션되어 요청을 중지했습니다</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>OCR 模型文件</source>
        <translation>OCR 모델 파일</translation>
    </message>
    <message>
        <source>视频编码组件</source>
        <translation>동영상 인코딩 구성 요소</translation>
    </message>
    <message>
        <source>组件</source>
        <translation>구성 요소</translation>
    </message>
    <message>
        <source>下载组件</source>
        <translation>구성 요소 다운로드</translation>
    </message>
    <message>
        <source>正在下载 %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>准备开始...</source>
        <translation>시작 준비 중...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 下载并安装成功！</source>
        <translation>%1 다운로드 및 설치 완료!</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>%1 下载失败：
%2

请检查网络连接后重试。</source>
        <translation>%1 다운로드 실패:
%2

네트워크 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>다운로드 취소</translation>
    </message>
    <message>
        <source>确定要取消下载吗？</source>
        <translation>다운로드를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置经过校验的下载源。</source>
        <translation>%1을(를) 다운로드할 수 없습니다: 이 빌드에는 검증된 다운로드 소스가 구성되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>

请通过系统的软件包安装 ffmpeg（含 ffprobe），或手动将 %1 放入以下文件夹：
%2</source>
        <translation>

시스템 패키지로 ffmpeg(ffprobe 포함)를 설치하거나 %1을(를) 다음 폴더에 직접 넣으십시오:
%2</translation>
    </message>
    <message>
        <source>

请手动将 %1 放入以下文件夹：
%2</source>
        <translation>

%1을(를) 다음 폴더에 직접 넣으십시오:
%2</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置下载源。</source>
        <translation>%1을(를) 다운로드할 수 없습니다: 이 빌드에는 다운로드 소스가 구성되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>EditableTextBox</name>
    <message>
        <source>字体: %1pt</source>
        <translation>글꼴: %1pt</translation>
    </message>
</context>
<context>
    <name>FrameworkProfiler</name>
    <message>
        <source>金山文档</source>
        <translation>金山文档</translation>
    </message>
    <message>
        <source>文件资源管理器</source>
        <translation>文件资源管理器</translation>
    </message>
    <message>
        <source>此电脑</source>
        <translation>此电脑</translation>
    </message>
    <message>
        <source>桌面</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsWidget</name>
    <message>
        <source>系统托盘图标</source>
        <translation>시스템 트레이 아이콘</translation>
    </message>
    <message>
        <source>选择图标...</source>
        <translation>아이콘 선택...</translation>
    </message>
    <message>
        <source>选择自定义的托盘图标文件（支持 .ico .png .jpg .svg 格式）</source>
        <translation>사용자 지정 트레이 아이콘 파일 선택(.ico .png .jpg .svg 형식 지원)</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>恢复为应用程序默认图标</source>
        <translation>앱 기본 아이콘으로 되돌립니다</translation>
    </message>
    <message>
        <source>当前：默认图标</source>
        <translation>현재: 기본 아이콘</translation>
    </message>
    <message>
        <source>💡 推荐使用 32×32 或 64×64 像素的 .ico 或 .png 格式图标（支持透明背景）</source>
        <translation>💡 32×32 또는 64×64 픽셀의 .ico 또는 .png 아이콘을 권장합니다(투명 배경 지원)</translation>
    </message>
    <message>
        <source>性能兼容</source>
        <translation>성능 및 호환성</translation>
    </message>
    <message>
        <source>低配置模式（减少截图卡顿）</source>
        <translation>저사양 모드(스크린샷 끊김 감소)</translation>
    </message>
    <message>
        <source>适用于低核/低性能设备，降低后台检测频率并限制并发任务。</source>
        <translation>코어 수가 적거나 성능이 낮은 기기에 적합하며, 백그라운드 감지 빈도를 낮추고 동시 작업을 제한합니다.</translation>
    </message>
    <message>
        <source>开启后会降低后台检测频率，并在截图时减少预缓存竞争；UI元素高亮响应可能略有延迟。</source>
        <translation>켜면 백그라운드 감지 빈도를 낮추고 스크린샷 시 사전 캐시 경합을 줄입니다. UI 요소 강조 반응이 약간 늦어질 수 있습니다.</translation>
    </message>
    <message>
        <source>选择托盘图标</source>
        <translation>트레이 아이콘 선택</translation>
    </message>
    <message>
        <source>图标文件 (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;所有文件 (*)</source>
        <translation>아이콘 파일 (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>현재: %1</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>불러오기 실패</translation>
    </message>
    <message>
        <source>所选文件不是有效的图片格式，请选择 .ico、.png、.jpg 或 .svg 格式的图标文件。</source>
        <translation>선택한 파일은 유효한 이미지 형식이 아닙니다. .ico, .png, .jpg 또는 .svg 형식의 아이콘 파일을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>HistoryBrowserWindow</name>
    <message>
        <source>今天</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>本周</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>更早</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>历史截图浏览</source>
        <translation>스크린샷 기록 보기</translation>
    </message>
    <message>
        <source>加载中...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>📅 筛选:</source>
        <translation>📅 필터:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>本月</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source> 精选</source>
        <translation> 즐겨찾기</translation>
    </message>
    <message>
        <source>仅显示收藏的截图</source>
        <translation>즐겨찾기한 스크린샷만 표시</translation>
    </message>
    <message>
        <source>搜索截图内容 (OCR)...</source>
        <translation>스크린샷 내용 검색 (OCR)...</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>  %1 (%2 张)</source>
        <translation>  %1 (%2장)</translation>
    </message>
    <message>
        <source>📥 加载更多 (%1 张)</source>
        <translation>📥 더 불러오기 (%1장)</translation>
    </message>
    <message>
        <source>🔍

未找到包含 &quot;%1&quot; 的截图

请尝试其他关键词</source>
        <translation>🔍

&quot;%1&quot;이(가) 포함된 스크린샷을 찾지 못했습니다

다른 키워드를 시도해 보세요</translation>
    </message>
    <message>
        <source>★

暂无收藏的截图

点击卡片上的 ☆ 按钮收藏截图</source>
        <translation>★

즐겨찾기한 스크린샷이 없습니다

카드의 ☆ 버튼을 눌러 즐겨찾기에 추가하세요</translation>
    </message>
    <message>
        <source>📷

该时间段暂无截图

可选择其他时间范围</source>
        <translation>📷

이 기간에는 스크린샷이 없습니다

다른 기간을 선택해 보세요</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 0 张)</source>
        <translation>스크린샷 기록 (전체 %1장, 필터 후 0장)</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，%2)</source>
        <translation>스크린샷 기록 (전체 %1장, %2)</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 %2 张，%3)</source>
        <translation>스크린샷 기록 (전체 %1장, 필터 후 %2장, %3)</translation>
    </message>
    <message>
        <source> - 已显示最近 %1 张</source>
        <translation> - 최근 %1장 표시 중</translation>
    </message>
    <message>
        <source>已显示最近 \d+ 张</source>
        <translation>최근 \d+장 표시 중</translation>
    </message>
    <message>
        <source>已显示最近 %1 张</source>
        <translation>최근 %1장 표시 중</translation>
    </message>
    <message>
        <source>🔍 找到 %1 张包含 &quot;%2&quot; 的截图</source>
        <translation>🔍 &quot;%2&quot;이(가) 포함된 스크린샷 %1장을 찾았습니다</translation>
    </message>
    <message>
        <source>🔍 未找到包含 &quot;%1&quot; 的截图</source>
        <translation>🔍 &quot;%1&quot;이(가) 포함된 스크린샷을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>🖼️ 打开预览</source>
        <translation>🖼️ 미리 보기 열기</translation>
    </message>
    <message>
        <source>📂 在文件夹中显示</source>
        <translation>📂 폴더에서 보기</translation>
    </message>
    <message>
        <source>📋 复制路径</source>
        <translation>📋 경로 복사</translation>
    </message>
    <message>
        <source>🗑️ 删除</source>
        <translation>🗑️ 삭제</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>열기 실패</translation>
    </message>
    <message>
        <source>无法加载图片文件</source>
        <translation>이미지 파일을 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>确定要删除这张截图吗？
%1</source>
        <translation>이 스크린샷을 삭제하시겠습니까?
%1</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>无法删除这张截图：
%1</source>
        <translation>이 스크린샷을 삭제할 수 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>HistoryListItemWidget</name>
    <message>
        <source>📐  尺寸: 加载中...</source>
        <translation>📐  크기: 불러오는 중...</translation>
    </message>
    <message>
        <source>💾  大小: %1</source>
        <translation>💾  용량: %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>즐겨찾기 해제</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>📐  大小: %1 x %2</source>
        <translation>📐  크기: %1 x %2</translation>
    </message>
</context>
<context>
    <name>HotkeySettingsWidget</name>
    <message>
        <source>⌨️ 快捷键详细设置</source>
        <translation>⌨️ 단축키 세부 설정</translation>
    </message>
    <message>
        <source>📷 截图/贴图：</source>
        <translation>📷 스크린샷/고정:</translation>
    </message>
    <message>
        <source>🎥 录制（开始/停止）：</source>
        <translation>🎥 녹화(시작/중지):</translation>
    </message>
    <message>
        <source>⏸️ 暂停/恢复录制：</source>
        <translation>⏸️ 녹화 일시 중지/재개:</translation>
    </message>
    <message>
        <source>🖼️ 剪贴板贴图：</source>
        <translation>🖼️ 클립보드 고정:</translation>
    </message>
    <message>
        <source>📁 保存到文件夹：</source>
        <translation>📁 폴더에 저장:</translation>
    </message>
    <message>
        <source>🎨 标注工具快捷键</source>
        <translation>🎨 주석 도구 단축키</translation>
    </message>
    <message>
        <source>📏 画线条：</source>
        <translation>📏 선 그리기:</translation>
    </message>
    <message>
        <source>➡️ 画箭头：</source>
        <translation>➡️ 화살표 그리기:</translation>
    </message>
    <message>
        <source>⭕ 画圆形：</source>
        <translation>⭕ 원 그리기:</translation>
    </message>
    <message>
        <source>▭ 画矩形：</source>
        <translation>▭ 사각형 그리기:</translation>
    </message>
    <message>
        <source>❌ 退出标注：</source>
        <translation>❌ 주석 종료:</translation>
    </message>
    <message>
        <source>🤖 AI功能快捷键</source>
        <translation>🤖 AI 기능 단축키</translation>
    </message>
    <message>
        <source>📝 文字识别 (OCR)：</source>
        <translation>📝 문자 인식 (OCR):</translation>
    </message>
    <message>
        <source>📊 提取表格：</source>
        <translation>📊 표 추출:</translation>
    </message>
    <message>
        <source>📐 提取公式：</source>
        <translation>📐 수식 추출:</translation>
    </message>
    <message>
        <source>🌐 翻译：</source>
        <translation>🌐 번역:</translation>
    </message>
    <message>
        <source>💡 智能解读：</source>
        <translation>💡 스마트 해설:</translation>
    </message>
    <message>
        <source>💬 AI 对话框：</source>
        <translation>💬 AI 대화:</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Win + 键盘</source>
        <translation>Win + 키보드</translation>
    </message>
    <message>
        <source>Win + 鼠标左键</source>
        <translation>Win + 마우스 왼쪽 버튼</translation>
    </message>
    <message>
        <source>Win + 鼠标中键</source>
        <translation>Win + 마우스 가운데 버튼</translation>
    </message>
    <message>
        <source>Win + 鼠标右键</source>
        <translation>Win + 마우스 오른쪽 버튼</translation>
    </message>
    <message>
        <source>选择截图快捷键的触发方式</source>
        <translation>스크린샷 단축키의 실행 방식 선택</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>清除此快捷键（禁用快捷键）</source>
        <translation>이 단축키 지우기(단축키 사용 안 함)</translation>
    </message>
    <message>
        <source>已禁用</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>不支持的快捷键</source>
        <translation>지원되지 않는 단축키</translation>
    </message>
    <message>
        <source>该按键当前不支持作为全局快捷键，请改用字母、数字、F1-F12 或常用功能键组合。</source>
        <translation>이 키는 현재 전역 단축키로 사용할 수 없습니다. 문자, 숫자, F1-F12 또는 일반 기능 키 조합을 사용하세요.</translation>
    </message>
    <message>
        <source>清除此快捷键</source>
        <translation>이 단축키 지우기</translation>
    </message>
</context>
<context>
    <name>ImageDisplayWidget</name>
    <message>
        <source>✅ 已复制</source>
        <translation>✅ 복사됨</translation>
    </message>
    <message>
        <source>✅ 已复制译文</source>
        <translation>✅ 번역문 복사됨</translation>
    </message>
</context>
<context>
    <name>ImageViewerWindow</name>
    <message>
        <source>图片查看器 - Skarbo</source>
        <translation>이미지 뷰어 - Skarbo</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>이미지 회전</translation>
    </message>
    <message>
        <source>透视矫正</source>
        <translation>원근 보정</translation>
    </message>
    <message>
        <source>调整图片尺寸和质量</source>
        <translation>이미지 크기 및 품질 조정</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>원</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>텍스트 입력</translation>
    </message>
    <message>
        <source>序号标注 [下一个: 1] (再次点击重置)</source>
        <translation>번호 주석 [다음: 1] (다시 클릭하면 초기화)</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>실행 취소 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>OCR识别</source>
        <translation>OCR 인식</translation>
    </message>
    <message>
        <source>打印 (Ctrl+P)</source>
        <translation>인쇄 (Ctrl+P)</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>저장 (Ctrl+S)</translation>
    </message>
    <message>
        <source>不限比例</source>
        <translation>비율 제한 없음</translation>
    </message>
    <message>
        <source>1:1 (正方形/头像)</source>
        <translation>1:1 (정사각형/프로필)</translation>
    </message>
    <message>
        <source>── 证件照 ──</source>
        <translation>── 증명사진 ──</translation>
    </message>
    <message>
        <source>1寸照 (2.5×3.5cm)</source>
        <translation>1인치 사진 (2.5×3.5cm)</translation>
    </message>
    <message>
        <source>2寸照 (3.5×5.3cm)</source>
        <translation>2인치 사진 (3.5×5.3cm)</translation>
    </message>
    <message>
        <source>小1寸 (2.2×3.2cm)</source>
        <translation>소형 1인치 (2.2×3.2cm)</translation>
    </message>
    <message>
        <source>身份证照 (2.6×3.2cm)</source>
        <translation>신분증 사진 (2.6×3.2cm)</translation>
    </message>
    <message>
        <source>护照照 (3.3×4.8cm)</source>
        <translation>여권 사진 (3.3×4.8cm)</translation>
    </message>
    <message>
        <source>不限尺寸</source>
        <translation>크기 제한 없음</translation>
    </message>
    <message>
        <source>1寸照 (295×413)</source>
        <translation>1인치 사진 (295×413)</translation>
    </message>
    <message>
        <source>2寸照 (413×626)</source>
        <translation>2인치 사진 (413×626)</translation>
    </message>
    <message>
        <source>小1寸 (260×378)</source>
        <translation>소형 1인치 (260×378)</translation>
    </message>
    <message>
        <source>身份证照 (358×441)</source>
        <translation>신분증 사진 (358×441)</translation>
    </message>
    <message>
        <source>护照照 (390×567)</source>
        <translation>여권 사진 (390×567)</translation>
    </message>
    <message>
        <source>逆时针旋转90°</source>
        <translation>시계 반대 방향으로 90° 회전</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>시계 방향으로 90° 회전</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>자르기 적용</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>图片矫正</source>
        <translation>이미지 보정</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置</source>
        <translation>이미지의 네 모서리를 클릭하세요

순서는 상관없습니다
위치는 자동으로 인식됩니다</translation>
    </message>
    <message>
        <source>进度: 0/4</source>
        <translation>진행: 0/4</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>应用矫正</source>
        <translation>보정 적용</translation>
    </message>
    <message>
        <source>调整图片</source>
        <translation>이미지 조정</translation>
    </message>
    <message>
        <source>尺寸调整</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>保持宽高比</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>배율:</translation>
    </message>
    <message>
        <source>质量压缩</source>
        <translation>품질 압축</translation>
    </message>
    <message>
        <source>质量越低，文件越小</source>
        <translation>품질이 낮을수록 파일이 작아집니다</translation>
    </message>
    <message>
        <source>💾 压缩保存</source>
        <translation>💾 압축 저장</translation>
    </message>
    <message>
        <source>使用当前设置的尺寸和质量压缩图片并保存为JPEG格式</source>
        <translation>현재 설정한 크기와 품질로 이미지를 압축해 JPEG 형식으로 저장합니다</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>应用当前尺寸设置到图片（不保存到硬盘）</source>
        <translation>현재 크기 설정을 이미지에 적용합니다(디스크에 저장하지 않음)</translation>
    </message>
    <message>
        <source>新尺寸: %1 × %2
预估大小: %3
(JPEG %4%)</source>
        <translation>새 크기: %1 × %2
예상 용량: %3
(JPEG %4%)</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>번호 주석 [다음: %1] (다시 클릭하면 초기화)</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>请先绘制裁剪区域</source>
        <translation>먼저 자를 영역을 그리세요</translation>
    </message>
    <message>
        <source>✓ 100% 原始尺寸</source>
        <translation>✓ 100% 원본 크기</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>이미지를 불러올 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>图片查看器 - %1 (%2/%3) - Skarbo</source>
        <translation>이미지 뷰어 - %1 (%2/%3) - Skarbo</translation>
    </message>
    <message>
        <source>未保存的编辑</source>
        <translation>저장되지 않은 편집</translation>
    </message>
    <message>
        <source>当前图片有未保存的编辑</source>
        <translation>현재 이미지에 저장되지 않은 편집이 있습니다</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>不再提示，直接切换</source>
        <translation>다시 묻지 않고 바로 전환</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再切换？</source>
        <translation>전환하기 전에 현재 편집을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>저장 후 전환</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再关闭？</source>
        <translation>닫기 전에 현재 편집을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>保存并关闭</source>
        <translation>저장 후 닫기</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>JPEG 이미지 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>BMP 이미지 (*.bmp)</translation>
    </message>
    <message>
        <source>GIF图片 (*.gif)</source>
        <translation>GIF 이미지 (*.gif)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>WebP 이미지 (*.webp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>SVG矢量图 (*.svg)</source>
        <translation>SVG 벡터 이미지 (*.svg)</translation>
    </message>
    <message>
        <source>ICO图标 (*.ico)</source>
        <translation>ICO 아이콘 (*.ico)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>保存图片 (支持格式转换)</source>
        <translation>이미지 저장(형식 변환 지원)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>저장 완료</translation>
    </message>
    <message>
        <source>图片已保存！

格式转换: %1 → %2
保存路径: %3</source>
        <translation>이미지를 저장했습니다!

형식 변환: %1 → %2
저장 위치: %3</translation>
    </message>
    <message>
        <source>无法将位图转换为 SVG 矢量格式。

SVG 是矢量图格式，只能从矢量源创建。
您可以选择其他格式（PNG、JPEG、PDF、ICO 等）。</source>
        <translation>비트맵을 SVG 벡터 형식으로 변환할 수 없습니다.

SVG는 벡터 형식이므로 벡터 원본에서만 만들 수 있습니다.
다른 형식(PNG, JPEG, PDF, ICO 등)을 선택하세요.</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件。</source>
        <translation>PDF 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>图片尺寸过大</source>
        <translation>이미지 크기가 너무 큽니다</translation>
    </message>
    <message>
        <source>当前图片尺寸: %1 × %2

ICO 图标最大支持 256×256 像素。
是否自动缩放到 256×256？

选择 [否] 将取消保存。</source>
        <translation>현재 이미지 크기: %1 × %2

ICO 아이콘은 최대 256×256 픽셀까지 지원합니다.
256×256으로 자동 축소하시겠습니까?

[아니요]를 선택하면 저장이 취소됩니다.</translation>
    </message>
    <message>
        <source>用户取消保存</source>
        <translation>사용자가 저장을 취소했습니다</translation>
    </message>
    <message>
        <source>保存 ICO 文件失败。

可能的原因：
1. Qt ICO 插件未安装
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>ICO 파일 저장에 실패했습니다.

가능한 원인:
1. Qt ICO 플러그인이 설치되지 않음
2. 디스크 공간 부족
3. 쓰기 권한 없음</translation>
    </message>
    <message>
        <source>保存图片失败。

可能的原因：
1. 该格式不支持
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>이미지 저장에 실패했습니다.

가능한 원인:
1. 지원되지 않는 형식
2. 디스크 공간 부족
3. 쓰기 권한 없음</translation>
    </message>
    <message>
        <source>压缩保存图片</source>
        <translation>이미지 압축 저장</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg);;WebP图片 (*.webp);;所有文件 (*.*)</source>
        <translation>JPEG 이미지 (*.jpg *.jpeg);;WebP 이미지 (*.webp);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>无法保存图片。

可能的原因：
1. 磁盘空间不足
2. 没有写入权限
3. 文件路径无效</source>
        <translation>이미지를 저장할 수 없습니다.

가능한 원인:
1. 디스크 공간 부족
2. 쓰기 권한 없음
3. 잘못된 파일 경로</translation>
    </message>
    <message>
        <source>压缩保存成功</source>
        <translation>압축 저장 완료</translation>
    </message>
    <message>
        <source>图片已压缩保存！

尺寸: %1 × %2 像素
质量: %3%
文件大小: %4

保存位置:
%5</source>
        <translation>이미지를 압축 저장했습니다!

크기: %1 × %2 픽셀
품질: %3%
파일 크기: %4

저장 위치:
%5</translation>
    </message>
    <message>
        <source>无法打印</source>
        <translation>인쇄할 수 없음</translation>
    </message>
    <message>
        <source>没有可打印的图片</source>
        <translation>인쇄할 이미지가 없습니다</translation>
    </message>
    <message>
        <source>打印图片</source>
        <translation>이미지 인쇄</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>인쇄 실패</translation>
    </message>
    <message>
        <source>无法连接到打印机，请检查打印机状态</source>
        <translation>프린터에 연결할 수 없습니다. 프린터 상태를 확인하세요</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>打印任务已发送到打印机</source>
        <translation>인쇄 작업을 프린터로 보냈습니다</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>OCR 模型正在后台下载中，请稍候...
下载完成后即可使用文字识别功能。</source>
        <translation>OCR 모델을 백그라운드에서 다운로드하는 중입니다. 잠시 기다려 주세요...
다운로드가 끝나면 문자 인식을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>识别中...</source>
        <translation>인식 중...</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR 처리 중</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>이전 문자 인식이 아직 끝나지 않았습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR 기능을 사용할 수 없음</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>OCR 문자 인식 기능을 일시적으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>OCR 모델 다운로드</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>OCR 문자 인식 기능을 사용하려면 모델 파일(약 18MB)을 다운로드해야 합니다</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>한 번만 다운로드하면 이후 오프라인으로 사용할 수 있습니다

다운로드 중에도 다른 기능을 계속 사용할 수 있으며, 완료되면 알려 드립니다.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>지금 다운로드</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>나중에 다운로드</translation>
    </message>
    <message>
        <source>OCR 识别</source>
        <translation>OCR 인식</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>인식된 문자가 없습니다</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>OCR 인식 완료</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ 인식한 텍스트를 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>OCR 인식 실패</translation>
    </message>
    <message>
        <source>需要选择4个角点</source>
        <translation>네 모서리를 선택해야 합니다</translation>
    </message>
    <message>
        <source>所选的四个角点围成的区域太小，请调整角点位置</source>
        <translation>선택한 네 모서리로 둘러싼 영역이 너무 작습니다. 모서리 위치를 조정하세요</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>图片矫正完成</source>
        <translation>이미지 보정 완료</translation>
    </message>
    <message>
        <source>进度: %1/4</source>
        <translation>진행: %1/4</translation>
    </message>
    <message>
        <source>✓ 已选择4个点

可以拖动圆点调整位置

点击&quot;应用矫正&quot;完成</source>
        <translation>✓ 4개 점을 선택했습니다

점을 드래그해 위치를 조정할 수 있습니다

&quot;보정 적용&quot;을 클릭하면 완료됩니다</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置

当前: %1/4</source>
        <translation>이미지의 네 모서리를 클릭하세요

순서는 상관없습니다
위치는 자동으로 인식됩니다

현재: %1/4</translation>
    </message>
    <message>
        <source>大小: %1</source>
        <translation>크기: %1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>굵기: %1px</translation>
    </message>
    <message>
        <source>缩放: %1% | 滚轮/Ctrl+滚轮:缩放 | 左键拖拽/Space:平移 | 双击:适应/原始 | ESC:退出</source>
        <translation>배율: %1% | 휠/Ctrl+휠:확대/축소 | 왼쪽 드래그/Space:이동 | 더블 클릭:맞춤/원본 | ESC:종료</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>Skarbo 无法启动：没有一个只属于本用户的文件夹可以存放它的锁文件。以下文件夹都不能使用（不存在且无法创建、属于其他用户，或其他用户也能进入）：
%1

请在磁盘上腾出空间，或者修正这些文件夹的所有者和权限（只有本用户可以进入），然后重新启动 Skarbo。</source>
        <translation>Skarbo를 시작할 수 없습니다: 잠금 파일을 둘 수 있는 이 사용자 전용 폴더가 없습니다. 다음 폴더는 모두 사용할 수 없습니다(존재하지 않고 만들 수 없음, 다른 사용자 소유, 또는 다른 사용자도 들어갈 수 있음):
%1

디스크 공간을 확보하거나 이 폴더들의 소유자와 권한을 고친 다음(이 사용자만 들어갈 수 있도록) Skarbo를 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>JsonConfigManager</name>
    <message>
        <source>Skarbo：加密已保存的 AI 服务密钥所用的密钥（%1）</source>
        <translation>Skarbo: 저장된 AI 서비스 키를 암호화하는 키(%1)</translation>
    </message>
</context>
<context>
    <name>KeyringWait</name>
    <message>
        <source>AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。</source>
        <translation>AI 서비스 키를 아직 열 수 없습니다: 시스템 키링이 잠겨 있습니다. 키링의 잠금을 해제한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。</source>
        <translation>일부 AI 서비스 키를 복호화할 수 없습니다. AI 서비스 설정에서 다시 입력하세요.</translation>
    </message>
    <message>
        <source>AI 服务密钥不可用</source>
        <translation>AI 서비스 키를 사용할 수 없음</translation>
    </message>
    <message>
        <source>等待系统密钥环…</source>
        <translation>시스템 키링을 기다리는 중…</translation>
    </message>
    <message>
        <source>再次请求密钥环</source>
        <translation>키링에 다시 요청</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>系统密钥环没有打开（密码提示已被关闭）。已保存的 AI 服务密钥要在系统密钥环解锁后才能打开。点击「再次请求密钥环」重新显示密码提示。</source>
        <translation>시스템 키링이 열리지 않았습니다(암호 입력 창이 닫혔습니다). 저장된 AI 서비스 키는 키링의 잠금을 해제한 뒤에 열립니다. &quot;키링에 다시 요청&quot;을 눌러 암호 입력 창을 다시 표시하세요.</translation>
    </message>
    <message>
        <source>已保存的 AI 服务密钥将在系统密钥环解锁后打开。系统密钥环的密码提示可能正显示在屏幕上。</source>
        <translation>저장된 AI 서비스 키는 시스템 키링의 잠금을 해제하면 열립니다. 키링의 암호 입력 창이 화면에 표시되어 있을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>LLMServiceWidget</name>
    <message>
        <source>勾选以启用此服务</source>
        <translation>선택하면 이 서비스를 사용합니다</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>服务名称，如：DeepSeek、通义千问</source>
        <translation>서비스 이름(예: DeepSeek, Qwen)</translation>
    </message>
    <message>
        <source>请输入 API Key</source>
        <translation>API Key를 입력하세요</translation>
    </message>
    <message>
        <source>图片处理能力</source>
        <translation>이미지 처리 능력</translation>
    </message>
    <message>
        <source>🖼️ 多模态模型（支持图片识别）</source>
        <translation>🖼️ 멀티모달 모델(이미지 인식 지원)</translation>
    </message>
    <message>
        <source>模型可以直接识别和分析图片内容，如 GPT-4o、千问3、Claude-3 等</source>
        <translation>모델이 이미지 내용을 직접 인식하고 분석합니다(GPT-4o, Qwen3, Claude-3 등)</translation>
    </message>
    <message>
        <source>📝 纯文本模型（不支持图片）</source>
        <translation>📝 텍스트 전용 모델(이미지 미지원)</translation>
    </message>
    <message>
        <source>系统会先使用OCR提取文字，再发送给模型，如 DeepSeek-Chat 等</source>
        <translation>먼저 OCR로 문자를 추출한 뒤 모델에 보냅니다(DeepSeek-Chat 등)</translation>
    </message>
    <message>
        <source>新服务</source>
        <translation>새 서비스</translation>
    </message>
    <message>
        <source>将直接发送图片给模型进行识别和分析</source>
        <translation>이미지를 모델에 바로 보내 인식하고 분석합니다</translation>
    </message>
    <message>
        <source>将先使用 OCR 提取文字，再发送给模型处理</source>
        <translation>먼저 OCR로 문자를 추출한 뒤 모델로 처리합니다</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>如: %1</source>
        <translation>예: %1</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>이름:</translation>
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
    <message>
        <source>所有支持的文件 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</source>
        <translation>지원되는 모든 파일 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>图片/动图 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</source>
        <translation>이미지/움짤 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.avi *.mov *.mkv);;</source>
        <translation>동영상 (*.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>选择图片或视频</source>
        <translation>이미지 또는 동영상 선택</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>文件不存在：
%1</source>
        <translation>파일이 존재하지 않습니다:
%1</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>이미지를 불러올 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>자른 동영상을 재생하시겠습니까?</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>无法保存剪贴板图片到：
%1</source>
        <translation>클립보드 이미지를 저장할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>스크린샷 저장</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;JPEG图片 (*.jpg);;WebP图片 (*.webp);;BMP图片 (*.bmp);;PDF文件 (*.pdf);;所有文件 (*.*)</source>
        <translation>PNG 이미지 (*.png);;JPEG 이미지 (*.jpg);;WebP 이미지 (*.webp);;BMP 이미지 (*.bmp);;PDF 파일 (*.pdf);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>无法保存截图到指定位置</source>
        <translation>지정한 위치에 스크린샷을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>녹화 실패</translation>
    </message>
    <message>
        <source>全屏录制已开始</source>
        <translation>전체 화면 녹화를 시작했습니다</translation>
    </message>
    <message>
        <source>▶️ 恢复录制</source>
        <translation>▶️ 녹화 재개</translation>
    </message>
    <message>
        <source>Skarbo - 🔴 录制中（按%1停止）</source>
        <translation>Skarbo - 🔴 녹화 중(%1 키로 중지)</translation>
    </message>
    <message>
        <source>🚨 紧急重置完成
所有操作已中止，状态已恢复</source>
        <translation>🚨 긴급 초기화 완료
모든 작업을 중단하고 상태를 복원했습니다</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>滚动截图正在进行中</source>
        <translation>스크롤 스크린샷 진행 중</translation>
    </message>
    <message>
        <source>保存滚动截图</source>
        <translation>스크롤 스크린샷 저장</translation>
    </message>
    <message>
        <source>选择历史截图保存位置</source>
        <translation>스크린샷 기록 저장 위치 선택</translation>
    </message>
    <message>
        <source>迁移历史截图</source>
        <translation>스크린샷 기록 이동</translation>
    </message>
    <message>
        <source>检测到历史截图文件夹有 %1 张截图</source>
        <translation>스크린샷 기록 폴더에 스크린샷이 %1장 있습니다</translation>
    </message>
    <message>
        <source>是否迁移到新位置？</source>
        <translation>새 위치로 이동하시겠습니까?</translation>
    </message>
    <message>
        <source>迁移</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>不迁移</source>
        <translation>이동 안 함</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>正在迁移历史截图...</source>
        <translation>스크린샷 기록 이동 중...</translation>
    </message>
    <message>
        <source>迁移中</source>
        <translation>이동 중</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>部分文件迁移失败，请检查新位置的权限。</source>
        <translation>일부 파일을 이동하지 못했습니다. 새 위치의 권한을 확인하세요.</translation>
    </message>
    <message>
        <source>历史记录为空，无需清空。</source>
        <translation>기록이 비어 있어 지울 필요가 없습니다.</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>지우기 확인</translation>
    </message>
    <message>
        <source>将删除 %1 张历史截图</source>
        <translation>스크린샷 기록 %1장을 삭제합니다</translation>
    </message>
    <message>
        <source>此操作不可恢复，确定要继续吗？</source>
        <translation>이 작업은 되돌릴 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>删除了 %1 张截图，%2 张删除失败。</source>
        <translation>스크린샷 %1장을 삭제했으며 %2장은 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>已清空 %1 张历史截图。</source>
        <translation>스크린샷 기록 %1장을 지웠습니다.</translation>
    </message>
    <message>
        <source>历史截图数据库已损坏，已另存为 %1，并已根据截图文件重建历史记录。</source>
        <translation>스크린샷 기록 데이터베이스가 손상되었습니다. %1(으)로 보관하고 스크린샷 파일에서 기록을 다시 만들었습니다.</translation>
    </message>
    <message>
        <source>历史截图数据库无法写入：新的截图仍会保存为图片，但不会出现在历史记录中。</source>
        <translation>스크린샷 기록 데이터베이스에 쓸 수 없습니다. 새 스크린샷은 이미지로 계속 저장되지만 기록에는 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>历史截图数据库无法打开：缺少 Qt 的 SQLite 驱动（%1），请安装软件包 %2。新的截图仍会保存为图片，但历史记录、搜索和文字索引不可用。</source>
        <translation>스크린샷 기록 데이터베이스를 열 수 없습니다. Qt의 SQLite 드라이버(%1)가 없습니다. %2 패키지를 설치하세요. 새 스크린샷은 이미지로 계속 저장되지만 기록, 검색 및 텍스트 색인은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>已恢复中断的录制</source>
        <translation>중단된 녹화를 복구했습니다</translation>
    </message>
    <message>
        <source>设置无法保存（磁盘空间不足或没有写入权限）：原来的设置文件保持不变，本次更改只在程序退出前有效。</source>
        <translation>설정을 저장할 수 없습니다(디스크 공간 부족 또는 쓰기 권한 없음). 기존 설정 파일은 그대로 유지되며, 이번 변경은 프로그램을 종료할 때까지만 유효합니다.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密（加密所用的密钥既不在系统密钥环中，也不在密钥文件 secret.key 中，或已损坏、无法读取），这些服务暂时不可用。加密的密钥仍保留在 ai_credentials.json 中；请在能访问系统密钥环的桌面会话中启动，或恢复密钥文件，或在 AI 服务设置中重新填写密钥。</source>
        <translation>일부 AI 서비스 키를 복호화할 수 없습니다(암호화에 사용한 키가 시스템 키링에도 키 파일 secret.key에도 없거나, 손상되었거나 읽을 수 없습니다). 이 서비스들은 당분간 사용할 수 없습니다. 암호화된 키는 ai_credentials.json에 남아 있습니다. 키링에 접근할 수 있는 데스크톱 세션에서 시작하거나, 키 파일을 복원하거나, AI 서비스 설정에서 키를 다시 입력하세요.</translation>
    </message>
    <message>
        <source>设置文件</source>
        <translation>설정 파일</translation>
    </message>
    <message>
        <source>录制已停止，正在生成视频文件。
现在退出，这段录制会在下次启动程序时恢复，保存到：
%1

是否仍要退出程序？</source>
        <translation>녹화가 중지되었고 동영상 파일을 만드는 중입니다.
지금 종료하면 이 녹화는 다음에 프로그램을 시작할 때 복구되어 다음 위치에 저장됩니다:
%1

그래도 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>上次的录制在程序退出时没有完成，已录制的内容已恢复并保存到：
%1</source>
        <translation>지난 녹화는 프로그램이 종료될 때 완료되지 않았습니다. 녹화된 내용을 복구하여 다음 위치에 저장했습니다:
%1</translation>
    </message>
    <message>
        <source>系统密钥环还没有交出加密 AI 服务密钥所用的密钥（密钥环已锁定、拒绝访问或没有响应）。由密钥环加密的 AI 服务密钥在密钥环解锁之前无法使用，解锁后即可使用，无需重新启动；它们仍保留在 ai_credentials.json 中。在此之前新填写的密钥由密钥文件 secret.key 加密。</source>
        <translation>시스템 키링이 AI 서비스 키를 암호화하는 키를 아직 넘겨주지 않았습니다(키링이 잠겨 있거나 접근이 거부되었거나 응답이 없습니다). 키링으로 암호화된 AI 서비스 키는 잠금을 해제하기 전에는 사용할 수 없으며, 해제하면 다시 시작하지 않아도 바로 사용할 수 있습니다. 키는 ai_credentials.json에 그대로 남아 있습니다. 그 전에 입력한 키는 키 파일 secret.key로 암호화됩니다.</translation>
    </message>
    <message>
        <source>区域截图</source>
        <translation>영역 스크린샷</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>上次中断的录制无法保存到保存文件夹、视频文件夹或主文件夹（无法写入或空间已满），暂时留在：
%1

请腾出空间后重新启动程序，或尽快把它复制到其他位置。</source>
        <translation>지난번에 중단된 녹화를 저장 폴더, 동영상 폴더 또는 홈 폴더에 저장할 수 없습니다(쓸 수 없거나 공간이 가득 참). 현재 다음 위치에 남아 있습니다:
%1

공간을 확보한 후 프로그램을 다시 시작하거나 빨리 다른 위치로 복사하세요.</translation>
    </message>
    <message>
        <source>中断的录制无法恢复</source>
        <translation>중단된 녹화를 복구할 수 없음</translation>
    </message>
    <message>
        <source>显示器发生了变化，本次选区已取消。</source>
        <translation>모니터 구성이 변경되어 이번 영역 선택이 취소되었습니다.</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上，录制已取消。</source>
        <translation>녹화할 영역이 더 이상 어떤 모니터에도 없어 녹화가 취소되었습니다.</translation>
    </message>
    <message>
        <source>显示器已变化</source>
        <translation>모니터 구성이 변경됨</translation>
    </message>
    <message>
        <source>录制中有部分片段已损坏，无法恢复。这些片段按原样保留在：
%1</source>
        <translation>녹화의 일부 세그먼트가 손상되어 복구할 수 없었습니다. 해당 세그먼트는 다음 위치에 그대로 보관되어 있습니다:
%1</translation>
    </message>
    <message>
        <source>上次中断的录制这次没能及时读取（系统繁忙），下次启动程序时会再次恢复。它暂时留在：
%1</source>
        <translation>중단된 녹화를 이번에는 제때 읽지 못했습니다(시스템이 바쁨). 다음에 프로그램을 시작할 때 다시 복구합니다. 현재 위치:
%1</translation>
    </message>
    <message>
        <source>中断的录制只恢复了一部分</source>
        <translation>중단된 녹화가 일부만 복구되었습니다</translation>
    </message>
    <message>
        <source>中断的录制将在下次启动时恢复</source>
        <translation>중단된 녹화는 다음 시작 시 복구됩니다</translation>
    </message>
    <message>
        <source>您选择的路径与当前路径相同。</source>
        <translation>선택한 폴더가 현재 폴더와 같습니다.</translation>
    </message>
    <message>
        <source>选择的文件夹不可写，请选择其他位置。</source>
        <translation>선택한 폴더에 쓸 수 없습니다. 다른 위치를 선택하세요.</translation>
    </message>
    <message>
        <source>截图 (%1)</source>
        <translation>스크린샷 (%1)</translation>
    </message>
    <message>
        <source>录制 (%1)</source>
        <translation>녹화 (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>표 추출 (%1)</translation>
    </message>
    <message>
        <source>提取公式 (%1)</source>
        <translation>수식 추출 (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>번역 (%1)</translation>
    </message>
    <message>
        <source>解读 (%1)</source>
        <translation>스마트 해설 (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>AI 대화 (%1)</translation>
    </message>
    <message>
        <source>再按 %1 停止录制
右键托盘图标也可停止</source>
        <translation>%1 키를 다시 누르면 녹화가 중지됩니다
트레이 아이콘을 마우스 오른쪽 버튼으로 클릭해도 중지할 수 있습니다</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>녹화 오류</translation>
    </message>
    <message>
        <source>区域录制已开始</source>
        <translation>영역 녹화를 시작했습니다</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>저장 완료</translation>
    </message>
    <message>
        <source>截图已保存到:
%1</source>
        <translation>스크린샷을 저장한 위치:
%1</translation>
    </message>
    <message>
        <source>💬 QQ群：%1</source>
        <translation>💬 QQ 그룹: %1</translation>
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
        <translation>Skarbo 사용자 그룹에 오신 것을 환영합니다!

QQ 그룹 번호: %1
✅ 그룹 번호를 클립보드에 복사했습니다

━━━━━━━━━━━━━━━━━━━━━━

• 문제 신고 및 제안
• 사용 도움 받기
• 새 기능 알아보기
</translation>
    </message>
    <message>
        <source>紧急重置 (%1)</source>
        <translation>긴급 초기화 (%1)</translation>
    </message>
    <message>
        <source>
⏳ 被其他程序占用的快捷键会在它放开后自动恢复</source>
        <translation>
⏳ 다른 프로그램이 사용 중인 단축키는 해제되면 자동으로 복구됩니다</translation>
    </message>
    <message>
        <source>请先完成当前的滚动截图，再开始新的滚动截图。</source>
        <translation>새 스크롤 스크린샷을 시작하기 전에 현재 스크롤 스크린샷을 완료하세요.</translation>
    </message>
    <message>
        <source>此版本未配置更新检查地址，无法检查更新。</source>
        <translation>이 빌드에는 업데이트 확인 주소가 구성되어 있지 않아 업데이트를 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MaskSettingsDialog</name>
    <message>
        <source>遮罩设置</source>
        <translation>마스크 설정</translation>
    </message>
    <message>
        <source>启用截图遮罩</source>
        <translation>스크린샷 마스크 사용</translation>
    </message>
    <message>
        <source>遮罩不透明度</source>
        <translation>마스크 불투명도</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>缺少必要的运行库（Visual C++ Redistributable）

请安装后重启程序：
</source>
        <translation>필요한 런타임 라이브러리(Visual C++ Redistributable)가 없습니다

설치한 후 프로그램을 다시 시작하세요:
</translation>
    </message>
    <message>
        <source>OCR 初始化失败：%1

请检查模型文件是否完整</source>
        <translation>OCR 초기화 실패: %1

모델 파일이 온전한지 확인하세요</translation>
    </message>
    <message>
        <source>OCR 初始化失败（未知错误）

可能是缺少 Visual C++ Redistributable
请访问：</source>
        <translation>OCR 초기화 실패(알 수 없는 오류)

Visual C++ Redistributable이 없을 수 있습니다
방문:</translation>
    </message>
    <message>
        <source>OCR 初始化失败，原因未知</source>
        <translation>OCR 초기화 실패, 원인 알 수 없음</translation>
    </message>
    <message>
        <source>OCR 正在处理中，请稍候重试</source>
        <translation>OCR 처리 중입니다. 잠시 후 다시 시도하세요</translation>
    </message>
</context>
<context>
    <name>OcrResultWindow</name>
    <message>
        <source>🔧 自定义</source>
        <translation>🔧 사용자 지정</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 로컬 OCR 서비스</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>이미지 영역 표시</translation>
    </message>
    <message>
        <source>复制文本到剪贴板 (Ctrl+C)</source>
        <translation>텍스트를 클립보드에 복사 (Ctrl+C)</translation>
    </message>
    <message>
        <source>切换到HTML（保留格式）</source>
        <translation>HTML로 전환(서식 유지)</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶 (Ctrl+T)</source>
        <translation>창 항상 위/해제 (Ctrl+T)</translation>
    </message>
    <message>
        <source>保存图片到本地</source>
        <translation>이미지를 로컬에 저장</translation>
    </message>
    <message>
        <source>切换到纯文本（可编辑）</source>
        <translation>일반 텍스트로 전환(편집 가능)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>복사할 내용이 없습니다</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ 복사됨</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>JPEG 이미지 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>WebP 이미지 (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>BMP 이미지 (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>无法保存图片，请检查文件路径是否有效</source>
        <translation>이미지를 저장할 수 없습니다. 파일 경로가 올바른지 확인하세요</translation>
    </message>
    <message>
        <source>窗口已置顶，点击取消置顶 (Ctrl+T)</source>
        <translation>창이 항상 위에 있습니다. 클릭하면 해제 (Ctrl+T)</translation>
    </message>
    <message>
        <source>窗口未置顶，点击置顶 (Ctrl+T)</source>
        <translation>창이 항상 위가 아닙니다. 클릭하면 항상 위 (Ctrl+T)</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ 레이아웃 초기화</translation>
    </message>
    <message>
        <source>📌 取消置顶</source>
        <translation>📌 항상 위 해제</translation>
    </message>
    <message>
        <source>📌 置顶窗口</source>
        <translation>📌 항상 위</translation>
    </message>
    <message>
        <source>📋 复制选中</source>
        <translation>📋 선택 복사</translation>
    </message>
    <message>
        <source>📄 复制全部</source>
        <translation>📄 전체 복사</translation>
    </message>
    <message>
        <source>📝 切换到纯文本（可编辑）</source>
        <translation>📝 일반 텍스트로 전환(편집 가능)</translation>
    </message>
    <message>
        <source>🌐 切换到HTML（保留格式）</source>
        <translation>🌐 HTML로 전환(서식 유지)</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ 이미지 숨기기</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 이미지 표시</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ 텍스트 패널 숨기기</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ 텍스트 패널 표시</translation>
    </message>
    <message>
        <source>Aa 显示OCR叠加</source>
        <translation>Aa OCR 오버레이 표시</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>인식 결과</translation>
    </message>
    <message>
        <source>复制文本到剪贴板</source>
        <translation>텍스트를 클립보드에 복사</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶</source>
        <translation>창 항상 위/해제</translation>
    </message>
</context>
<context>
    <name>PipPreviewWindow</name>
    <message>
        <source>摄像头启动中...</source>
        <translation>카메라 시작 중...</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>无法创建（%1）</source>
        <translation>만들 수 없음(%1)</translation>
    </message>
    <message>
        <source>这个名称已被一个链接占用</source>
        <translation>이 이름은 링크가 사용하고 있습니다</translation>
    </message>
    <message>
        <source>这个名称已被一个文件占用</source>
        <translation>이 이름은 파일이 사용하고 있습니다</translation>
    </message>
    <message>
        <source>这个文件夹属于另一个用户</source>
        <translation>이 폴더는 다른 사용자의 것입니다</translation>
    </message>
    <message>
        <source>无法把这个文件夹设为仅自己可用</source>
        <translation>이 폴더를 본인 전용으로 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>没有可用的临时文件夹，无法录制或处理视频。以下文件夹都不能使用：
%1

请在磁盘上腾出空间，或者删除、改名占用这些名称的文件或链接（或修正文件夹的所有者），然后重试。</source>
        <translation>사용할 수 있는 임시 폴더가 없어 녹화하거나 동영상을 처리할 수 없습니다. 다음 폴더는 모두 사용할 수 없습니다:
%1

디스크 공간을 확보하거나, 이 이름을 차지한 파일이나 링크를 삭제 또는 이름을 바꾼 뒤(또는 폴더 소유자를 바로잡은 뒤) 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>文件路径中含有换行符：%1</source>
        <translation>파일 경로에 줄바꿈 문자가 있습니다: %1</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>AVI 视频</source>
        <translation>AVI 동영상</translation>
    </message>
    <message>
        <source>保存 AVI 视频</source>
        <translation>AVI 동영상 저장</translation>
    </message>
    <message>
        <source>MOV 视频</source>
        <translation>MOV 동영상</translation>
    </message>
    <message>
        <source>保存 MOV 视频</source>
        <translation>MOV 동영상 저장</translation>
    </message>
    <message>
        <source>WebM 视频</source>
        <translation>WebM 동영상</translation>
    </message>
    <message>
        <source>保存 WebM 视频</source>
        <translation>WebM 동영상 저장</translation>
    </message>
    <message>
        <source>GIF 动图</source>
        <translation>GIF 애니메이션</translation>
    </message>
    <message>
        <source>保存 GIF 动图</source>
        <translation>GIF 애니메이션 저장</translation>
    </message>
    <message>
        <source>MP3 音频</source>
        <translation>MP3 오디오</translation>
    </message>
    <message>
        <source>保存 MP3 音频</source>
        <translation>MP3 오디오 저장</translation>
    </message>
    <message>
        <source>WAV 音频</source>
        <translation>WAV 오디오</translation>
    </message>
    <message>
        <source>保存 WAV 音频</source>
        <translation>WAV 오디오 저장</translation>
    </message>
    <message>
        <source>FLAC 音频</source>
        <translation>FLAC 오디오</translation>
    </message>
    <message>
        <source>保存 FLAC 音频</source>
        <translation>FLAC 오디오 저장</translation>
    </message>
    <message>
        <source>AAC 音频</source>
        <translation>AAC 오디오</translation>
    </message>
    <message>
        <source>保存 AAC 音频</source>
        <translation>AAC 오디오 저장</translation>
    </message>
    <message>
        <source>OGG 音频</source>
        <translation>OGG 오디오</translation>
    </message>
    <message>
        <source>保存 OGG 音频</source>
        <translation>OGG 오디오 저장</translation>
    </message>
    <message>
        <source>MP4 视频</source>
        <translation>MP4 동영상</translation>
    </message>
    <message>
        <source>保存 MP4 视频</source>
        <translation>MP4 동영상 저장</translation>
    </message>
    <message>
        <source>&lt;h3&gt;检测到缺少运行时组件&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;런타임 구성 요소가 없습니다&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;程序需要以下系统运行库组件：&lt;/p&gt;</source>
        <translation>&lt;p&gt;프로그램에 다음 시스템 런타임 구성 요소가 필요합니다:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;这可能导致程序无法正常运行或崩溃。&lt;/p&gt;</source>
        <translation>&lt;p&gt;프로그램이 정상적으로 실행되지 않거나 충돌할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;建议立即下载并安装缺少的运行库。&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;없는 런타임을 지금 다운로드하여 설치하는 것을 권장합니다.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;安装过程只需 1-2 分钟，安装后程序将正常运行。&lt;/p&gt;</source>
        <translation>&lt;p&gt;설치는 1~2분이면 끝나며, 설치 후 프로그램이 정상적으로 실행됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skarbo - 缺少运行时组件</source>
        <translation>Skarbo - 런타임 구성 요소 없음</translation>
    </message>
    <message>
        <source>立即下载安装</source>
        <translation>지금 다운로드하여 설치</translation>
    </message>
    <message>
        <source>稍后提醒</source>
        <translation>나중에 알림</translation>
    </message>
</context>
<context>
    <name>RecorderControlWindow</name>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>录屏控制</source>
        <translation>녹화 제어</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>녹화 일시 중지 (%1)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>画笔工具</source>
        <translation>펜 도구</translation>
    </message>
    <message>
        <source>直线工具</source>
        <translation>직선 도구</translation>
    </message>
    <message>
        <source>箭头工具</source>
        <translation>화살표 도구</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>원 도구</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>사각형 도구</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>样式（颜色和粗细）</source>
        <translation>스타일(색상 및 굵기)</translation>
    </message>
    <message>
        <source>正在处理录制文件，请稍候...</source>
        <translation>녹화 파일을 처리하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>닫기 확인</translation>
    </message>
    <message>
        <source>录制正在进行中，关闭窗口将停止录制。
确定要关闭吗？</source>
        <translation>녹화가 진행 중입니다. 창을 닫으면 녹화가 중지됩니다.
닫으시겠습니까?</translation>
    </message>
    <message>
        <source>性能：优秀 ✓
录制流畅，无需调整</source>
        <translation>성능: 우수 ✓
녹화가 원활하며 조정이 필요 없습니다</translation>
    </message>
    <message>
        <source>性能：良好
轻微性能损失，可继续录制</source>
        <translation>성능: 양호
약간의 성능 저하가 있으나 녹화를 계속할 수 있습니다</translation>
    </message>
    <message>
        <source>性能：一般
建议：
• 降低视频质量
• 关闭特效显示
自适应帧率正在自动调整</source>
        <translation>성능: 보통
권장:
• 동영상 품질 낮추기
• 효과 표시 끄기
적응형 프레임 속도가 자동 조정 중입니다</translation>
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
        <translation>성능: 나쁨 ⚠
프레임 손실이 심각합니다! 즉시 최적화하세요:

1. 녹화 영역 줄이기(가장 효과적)
2. 동영상 품질 설정 낮추기
3. 마우스 클릭/키 표시 끄기
4. 목표 프레임 속도 낮추기(30→15fps)
5. 다른 백그라운드 프로그램 닫기

적응형 프레임 속도가 자동 조정되었지만 직접 최적화하는 것이 더 효과적입니다</translation>
    </message>
    <message>
        <source>恢复录制 (%1)</source>
        <translation>녹화 재개 (%1)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>녹화 오류</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>正在处理录制文件...</source>
        <translation>녹화 파일 처리 중...</translation>
    </message>
    <message>
        <source>正在处理录制文件... %1%</source>
        <translation>녹화 파일 처리 중... %1%</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>처리 실패</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>RecordingFiles</name>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF 애니메이션 (*.gif)</translation>
    </message>
    <message>
        <source>MKV 视频 (*.mkv)</source>
        <translation>MKV 동영상 (*.mkv)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4 동영상 (*.mp4)</translation>
    </message>
    <message>
        <source>保存GIF</source>
        <translation>GIF 저장</translation>
    </message>
    <message>
        <source>保存视频</source>
        <translation>동영상 저장</translation>
    </message>
</context>
<context>
    <name>RecordingFinishedDialog</name>
    <message>
        <source>录制完成</source>
        <translation>녹화 완료</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>%1 %2录制完成！</source>
        <translation>%1 %2 녹화 완료!</translation>
    </message>
    <message>
        <source>%1已保存到：</source>
        <translation>%1 저장 위치:</translation>
    </message>
    <message>
        <source>🖼️ 打开</source>
        <translation>🖼️ 열기</translation>
    </message>
    <message>
        <source>▶️ 打开</source>
        <translation>▶️ 열기</translation>
    </message>
    <message>
        <source>✂️ 编辑</source>
        <translation>✂️ 편집</translation>
    </message>
    <message>
        <source>📂 打开文件夹</source>
        <translation>📂 폴더 열기</translation>
    </message>
    <message>
        <source>GIF文件不支持编辑</source>
        <translation>GIF 파일은 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>자른 동영상을 재생하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RecordingHotkeyHintWindow</name>
    <message>
        <source>停止</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>원</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>穿透</source>
        <translation>통과</translation>
    </message>
    <message>
        <source>退出标注</source>
        <translation>주석 종료</translation>
    </message>
</context>
<context>
    <name>RecordingSave</name>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>이 위치는 읽기 전용입니다(읽기 전용 디스크 또는 마운트). 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>이 폴더에 파일을 쓸 권한이 없습니다.</translation>
    </message>
    <message>
        <source>磁盘空间已满，请换一个位置或腾出空间后再试。</source>
        <translation>디스크 공간이 가득 찼습니다. 다른 위치를 선택하거나 공간을 확보한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>이 폴더가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>请检查路径是否有效，是否有写入权限。</source>
        <translation>경로가 올바른지, 쓰기 권한이 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>无法保存文件到：
%1

%2</source>
        <translation>파일을 저장할 수 없습니다:
%1

%2</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存。</source>
        <translation>녹화는 손실되지 않았습니다. 저장할 다른 위치를 선택하세요.</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存；取消则保存到：
%1</source>
        <translation>녹화는 손실되지 않았습니다. 저장할 다른 위치를 선택하세요. 취소하면 다음 위치에 저장됩니다:
%1</translation>
    </message>
    <message>
        <source>选择其他位置...</source>
        <translation>다른 위치 선택...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>录制已保留</source>
        <translation>녹화가 보존됨</translation>
    </message>
    <message>
        <source>录制没有保存到所选的位置，已保存到：
%1</source>
        <translation>녹화가 선택한 위치에 저장되지 않았습니다. 다음 위치에 저장했습니다:
%1</translation>
    </message>
    <message>
        <source>录制无法保存到视频文件夹或主文件夹，暂时留在：
%1

临时文件夹会在关机后清空，请尽快把它复制到其他位置。</source>
        <translation>녹화를 동영상 폴더나 홈 폴더에 저장할 수 없습니다. 당분간 다음 위치에 남아 있습니다:
%1

임시 폴더는 시스템 종료 시 비워지므로 빨리 다른 위치로 복사하세요.</translation>
    </message>
    <message>
        <source>录制提前结束</source>
        <translation>녹화가 일찍 끝났습니다</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsWidget</name>
    <message>
        <source>🔍 正在检测...</source>
        <translation>🔍 감지 중...</translation>
    </message>
    <message>
        <source>不使用摄像头</source>
        <translation>카메라 사용 안 함</translation>
    </message>
    <message>
        <source>✅ 检测到 %1 个摄像头</source>
        <translation>✅ 카메라 %1대 감지됨</translation>
    </message>
    <message>
        <source>❌ 未检测到摄像头</source>
        <translation>❌ 카메라가 감지되지 않음</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>미리 보기 실패</translation>
    </message>
    <message>
        <source>请先选择一个摄像头设备</source>
        <translation>먼저 카메라 장치를 선택하세요</translation>
    </message>
    <message>
        <source>🔍 正在预览...</source>
        <translation>🔍 미리 보는 중...</translation>
    </message>
    <message>
        <source>❌ 摄像头启动失败</source>
        <translation>❌ 카메라 시작 실패</translation>
    </message>
    <message>
        <source>无法获取摄像头图像帧！

请检查摄像头是否正常工作。</source>
        <translation>카메라 이미지 프레임을 가져올 수 없습니다!

카메라가 정상적으로 작동하는지 확인하세요.</translation>
    </message>
    <message>
        <source>❌ 预览失败</source>
        <translation>❌ 미리 보기 실패</translation>
    </message>
    <message>
        <source>✅ 预览成功</source>
        <translation>✅ 미리 보기 성공</translation>
    </message>
    <message>
        <source>📹 摄像头预览</source>
        <translation>📹 카메라 미리 보기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>🔍 正在检测编码器...</source>
        <translation>🔍 인코더 감지 중...</translation>
    </message>
    <message>
        <source>🔍 正在测试 %1 ...</source>
        <translation>🔍 %1 테스트 중 ...</translation>
    </message>
    <message>
        <source>
可用：%1</source>
        <translation>
사용 가능: %1</translation>
    </message>
    <message>
        <source>❌ 未检测到任何可用编码器</source>
        <translation>❌ 사용 가능한 인코더가 없습니다</translation>
    </message>
    <message>
        <source>✅ 推荐：%1</source>
        <translation>✅ 추천: %1</translation>
    </message>
    <message>
        <source>ℹ️ 硬件编码不可用，将使用 CPU编码</source>
        <translation>ℹ️ 하드웨어 인코딩을 사용할 수 없어 CPU 인코딩을 사용합니다</translation>
    </message>
    <message>
        <source>✅ 当前：%1</source>
        <translation>✅ 현재: %1</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>현재: %1</translation>
    </message>
    <message>
        <source>🎬 视频质量</source>
        <translation>🎬 동영상 품질</translation>
    </message>
    <message>
        <source>清晰（文件较大，质量最好）</source>
        <translation>선명(파일 큼, 최고 품질)</translation>
    </message>
    <message>
        <source>均衡（推荐，文件适中）</source>
        <translation>균형(추천, 적당한 파일 크기)</translation>
    </message>
    <message>
        <source>压缩（文件最小，质量稍降）</source>
        <translation>압축(가장 작은 파일, 품질 약간 낮음)</translation>
    </message>
    <message>
        <source>🔊 录制声音</source>
        <translation>🔊 소리 녹음</translation>
    </message>
    <message>
        <source>静音（无声音）</source>
        <translation>음소거(소리 없음)</translation>
    </message>
    <message>
        <source>系统声音（推荐）</source>
        <translation>시스템 소리(추천)</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>系统声音 + 麦克风</source>
        <translation>시스템 소리 + 마이크</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>마이크 감지</translation>
    </message>
    <message>
        <source>录音测试</source>
        <translation>녹음 테스트</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>未检测</source>
        <translation>감지 안 됨</translation>
    </message>
    <message>
        <source>📼 输出格式</source>
        <translation>📼 출력 형식</translation>
    </message>
    <message>
        <source>MP4 视频（推荐，兼容性好）</source>
        <translation>MP4 동영상(추천, 호환성 좋음)</translation>
    </message>
    <message>
        <source>MKV 视频（高级，可靠性更好）</source>
        <translation>MKV 동영상(고급, 안정성 높음)</translation>
    </message>
    <message>
        <source>GIF 动图（仅区域录制）</source>
        <translation>GIF 애니메이션(영역 녹화만)</translation>
    </message>
    <message>
        <source>🎨 GIF 高级设置</source>
        <translation>🎨 GIF 고급 설정</translation>
    </message>
    <message>
        <source>GIF 最大宽度：</source>
        <translation>GIF 최대 너비:</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>(0 = 不限制，原始尺寸)</source>
        <translation>(0 = 제한 없음, 원본 크기)</translation>
    </message>
    <message>
        <source>启用高质量调色板（色彩更好，文件稍大）</source>
        <translation>고품질 팔레트 사용(색상 향상, 파일 약간 큼)</translation>
    </message>
    <message>
        <source>💡 说明：
• 限制宽度可以减小 GIF 文件大小
• 高质量调色板会让 GIF 色彩更丰富，但文件稍大
• 0（不限制）会根据视频质量自动选择最佳分辨率
  - 压缩: 最大 800px
  - 均衡: 最大 1280px (推荐)
  - 清晰: 最大 1920px</source>
        <translation>💡 설명:
• 너비를 제한하면 GIF 파일 크기를 줄일 수 있습니다
• 고품질 팔레트는 GIF 색상을 풍부하게 하지만 파일이 약간 커집니다
• 0(제한 없음)은 동영상 품질에 따라 최적 해상도를 자동 선택합니다
  - 압축: 최대 800px
  - 균형: 최대 1280px (추천)
  - 선명: 최대 1920px</translation>
    </message>
    <message>
        <source>🎯 录制模式</source>
        <translation>🎯 녹화 모드</translation>
    </message>
    <message>
        <source>区域录制（选择特定区域）</source>
        <translation>영역 녹화(특정 영역 선택)</translation>
    </message>
    <message>
        <source>全屏录制（整个屏幕）</source>
        <translation>전체 화면 녹화(화면 전체)</translation>
    </message>
    <message>
        <source>🎞️ 帧率（每秒帧数）</source>
        <translation>🎞️ 프레임 속도(초당 프레임 수)</translation>
    </message>
    <message>
        <source>帧率：</source>
        <translation>프레임 속도:</translation>
    </message>
    <message>
        <source>6fps（超低帧率，文件最小）</source>
        <translation>6fps(초저속, 가장 작은 파일)</translation>
    </message>
    <message>
        <source>10 fps（省性能）</source>
        <translation>10 fps(성능 절약)</translation>
    </message>
    <message>
        <source>15 fps（✨视频推荐，清晰流畅）</source>
        <translation>15 fps(✨동영상 추천, 선명하고 부드러움)</translation>
    </message>
    <message>
        <source>20 fps（更流畅）</source>
        <translation>20 fps(더 부드러움)</translation>
    </message>
    <message>
        <source>30 fps（最流畅，高性能）</source>
        <translation>30 fps(가장 부드러움, 고성능)</translation>
    </message>
    <message>
        <source>💡 提示：15fps适合大多数场景，音视频自动同步保证流畅</source>
        <translation>💡 팁: 대부분 15fps면 충분, 오디오 자동 동기화</translation>
    </message>
    <message>
        <source>禁用自适应帧率（强制保持设定帧率）</source>
        <translation>프레임 속도 고정(자동 조정 안 함)</translation>
    </message>
    <message>
        <source>默认情况下，如果系统性能不足，会自动降低帧率以保证录制流畅。
启用此选项可强制保持设定的帧率，但可能导致掉帧或卡顿。
推荐：性能较好的电脑可以启用此选项以获得稳定帧率。</source>
        <translation>기본적으로 시스템 성능이 부족하면 원활한 녹화를 위해 프레임 속도를 자동으로 낮춥니다.
이 옵션을 켜면 설정한 프레임 속도를 강제로 유지하지만 프레임 손실이나 끊김이 생길 수 있습니다.
권장: 성능이 좋은 컴퓨터에서는 이 옵션을 켜면 안정적인 프레임 속도를 얻을 수 있습니다.</translation>
    </message>
    <message>
        <source>优先使用硬件编码（推荐，降低CPU占用）</source>
        <translation>하드웨어 인코딩 우선(추천, CPU 부담 감소)</translation>
    </message>
    <message>
        <source>如遇花屏/黑屏/启动失败，可关闭后使用兼容模式（CPU编码）</source>
        <translation>화면 깨짐/검은 화면/시작 실패가 생기면 끄고 호환 모드(CPU 인코딩)를 사용하세요</translation>
    </message>
    <message>
        <source>🔍 检测可用编码器</source>
        <translation>🔍 인코더 감지</translation>
    </message>
    <message>
        <source>录制效果</source>
        <translation>녹화 효과</translation>
    </message>
    <message>
        <source>录制时显示鼠标光标</source>
        <translation>녹화 시 마우스 커서 표시</translation>
    </message>
    <message>
        <source>在录制的视频中绘制鼠标光标，关闭后视频中不显示鼠标</source>
        <translation>녹화한 동영상에 마우스 커서를 그립니다. 끄면 동영상에 마우스가 표시되지 않습니다</translation>
    </message>
    <message>
        <source>录制时显示鼠标点击位置（圆圈动画）</source>
        <translation>녹화 시 마우스 클릭 위치 표시(원 애니메이션)</translation>
    </message>
    <message>
        <source>录制时显示键盘按键（底部居中大字显示）</source>
        <translation>녹화 시 키 입력 표시(하단 중앙에 큰 글자로 표시)</translation>
    </message>
    <message>
        <source>全屏录制时显示快捷键提示窗口</source>
        <translation>전체 화면 녹화 시 단축키 안내 창 표시</translation>
    </message>
    <message>
        <source>全屏录制时显示控制工具栏（不被录入）</source>
        <translation>전체 화면 녹화 시 제어 도구 모음 표시(녹화되지 않음)</translation>
    </message>
    <message>
        <source>📸 录制时截图</source>
        <translation>📸 녹화 중 스크린샷</translation>
    </message>
    <message>
        <source>录制时允许截图</source>
        <translation>녹화 중 스크린샷 허용</translation>
    </message>
    <message>
        <source>💡 说明：
• ✅ 截图UI会被录制到视频中
• ✅ 适合制作软件教程
• ⚠️ 视频标注功能将不可用</source>
        <translation>💡 설명:
• ✅ 스크린샷 UI가 동영상에 녹화됩니다
• ✅ 소프트웨어 튜토리얼 제작에 적합합니다
• ⚠️ 동영상 주석 기능을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>📹 摄像头（画中画）</source>
        <translation>📹 카메라(PIP 화면)</translation>
    </message>
    <message>
        <source>启用画中画（仅全屏录制）</source>
        <translation>PIP 화면 사용(전체 화면 녹화만)</translation>
    </message>
    <message>
        <source>选择摄像头:</source>
        <translation>카메라 선택:</translation>
    </message>
    <message>
        <source>请先检测摄像头</source>
        <translation>먼저 카메라를 감지하세요</translation>
    </message>
    <message>
        <source>🔍 检测摄像头</source>
        <translation>🔍 카메라 감지</translation>
    </message>
    <message>
        <source>👁️ 预览摄像头</source>
        <translation>👁️ 미리 보기</translation>
    </message>
    <message>
        <source>🔉 音量控制</source>
        <translation>🔉 음량 조절</translation>
    </message>
    <message>
        <source>🔊 系统声音:</source>
        <translation>🔊 시스템 소리:</translation>
    </message>
    <message>
        <source>🎤 麦克风:</source>
        <translation>🎤 마이크:</translation>
    </message>
    <message>
        <source>未检测（点击按钮检测可用编码器）</source>
        <translation>감지 안 됨(버튼으로 감지)</translation>
    </message>
    <message>
        <source>❌ 麦克风权限未开启，请在系统设置中允许</source>
        <translation>❌ 마이크 권한이 꺼져 있습니다. 시스템 설정에서 허용하세요</translation>
    </message>
    <message>
        <source>❌ 未检测到麦克风设备</source>
        <translation>❌ 마이크가 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>🔍 正在检测麦克风...</source>
        <translation>🔍 마이크 감지 중...</translation>
    </message>
    <message>
        <source>✅ 已检测到：%1</source>
        <translation>✅ 감지됨: %1</translation>
    </message>
    <message>
        <source>🎙️ 正在录音测试...</source>
        <translation>🎙️ 녹음 테스트 중...</translation>
    </message>
    <message>
        <source>❌ 录音测试启动失败</source>
        <translation>❌ 녹음 테스트를 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>❌ 录音测试超时</source>
        <translation>❌ 녹음 테스트 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>✅ 录音正常</source>
        <translation>✅ 녹음이 정상입니다</translation>
    </message>
    <message>
        <source>⚠️ 录音无声或失败</source>
        <translation>⚠️ 녹음이 무음이거나 실패했습니다</translation>
    </message>
    <message>
        <source>摄像头测试失败</source>
        <translation>카메라 테스트 실패</translation>
    </message>
    <message>
        <source>无法启动摄像头！

可能原因：
1. 摄像头被其他程序占用
2. 摄像头权限不足
3. 摄像头驱动异常</source>
        <translation>카메라를 시작할 수 없습니다!

가능한 원인:
1. 다른 프로그램이 카메라를 사용 중
2. 카메라 권한 부족
3. 카메라 드라이버 문제</translation>
    </message>
    <message>
        <source>✅ 摄像头工作正常
📷 %1
📐 分辨率：%2 x %3</source>
        <translation>✅ 카메라가 정상적으로 작동합니다
📷 %1
📐 해상도: %2 x %3</translation>
    </message>
    <message>
        <source>h264_nvenc（NVIDIA GPU加速）</source>
        <translation>h264_nvenc(NVIDIA GPU 가속)</translation>
    </message>
    <message>
        <source>h264_qsv（Intel GPU加速）</source>
        <translation>h264_qsv(Intel GPU 가속)</translation>
    </message>
    <message>
        <source>h264_amf（AMD GPU加速）</source>
        <translation>h264_amf(AMD GPU 가속)</translation>
    </message>
    <message>
        <source>libx264（CPU编码）</source>
        <translation>libx264(CPU 인코딩)</translation>
    </message>
</context>
<context>
    <name>RegionSelector</name>
    <message>
        <source>Shift:切格式 C:复制色值</source>
        <translation>Shift:형식 전환 C:색상 값 복사</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>클립보드에 복사했습니다!</translation>
    </message>
    <message>
        <source>拖拽选区，C取色，Tab切换，ESC取消</source>
        <translation>드래그로 영역 선택, C 색 추출, Tab 전환, ESC 취소</translation>
    </message>
    <message>
        <source>Tab/滚轮切换，单击/Enter确认，ESC取消</source>
        <translation>Tab/휠 전환, 클릭/Enter 확인, ESC 취소</translation>
    </message>
    <message>
        <source>拖拽选择区域，ESC取消</source>
        <translation>드래그로 영역 선택, ESC 취소</translation>
    </message>
    <message>
        <source>拖拽边框调整，ESC取消</source>
        <translation>테두리를 드래그해 조정, ESC 취소</translation>
    </message>
    <message>
        <source>无检测</source>
        <translation>감지 안 함</translation>
    </message>
    <message>
        <source>仅元素模式</source>
        <translation>요소 모드만</translation>
    </message>
    <message>
        <source>仅窗口模式</source>
        <translation>창 모드만</translation>
    </message>
    <message>
        <source>检测模式: %1</source>
        <translation>감지 모드: %1</translation>
    </message>
    <message>
        <source>拖拽选区，ESC取消</source>
        <translation>드래그로 영역 선택, ESC 취소</translation>
    </message>
    <message>
        <source>·Tab切换</source>
        <translation>·Tab 전환</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>暂停录制</source>
        <translation>녹화 일시 중지</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>恢复鼠标穿透（按Esc）</source>
        <translation>마우스 통과 복원(Esc 키)</translation>
    </message>
    <message>
        <source>直线标注</source>
        <translation>직선 주석</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>화살표 주석</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>원 주석</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>사각형 주석</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>주석 실행 취소</translation>
    </message>
    <message>
        <source>⚪ 准备录制</source>
        <translation>⚪ 녹화 준비</translation>
    </message>
    <message>
        <source>🔴 录制中</source>
        <translation>🔴 녹화 중</translation>
    </message>
    <message>
        <source>⏸️ 已暂停</source>
        <translation>⏸️ 일시 중지됨</translation>
    </message>
    <message>
        <source>恢复录制</source>
        <translation>녹화 재개</translation>
    </message>
    <message>
        <source>⏳ 正在处理...</source>
        <translation>⏳ 처리 중...</translation>
    </message>
    <message>
        <source>恢复鼠标穿透</source>
        <translation>마우스 통과 복원</translation>
    </message>
    <message>
        <source>拖拽选区，Tab切换，ESC取消</source>
        <translation>드래그로 영역 선택, Tab 전환, ESC 취소</translation>
    </message>
</context>
<context>
    <name>ReplyErrorText</name>
    <message>
        <source>请求无效</source>
        <translation>잘못된 요청</translation>
    </message>
    <message>
        <source>认证失败</source>
        <translation>인증 실패</translation>
    </message>
    <message>
        <source>访问被拒绝</source>
        <translation>액세스가 거부되었습니다</translation>
    </message>
    <message>
        <source>地址不存在</source>
        <translation>주소가 존재하지 않습니다</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>요청 시간 초과</translation>
    </message>
    <message>
        <source>请求内容过大</source>
        <translation>요청이 너무 큽니다</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>요청이 너무 많습니다</translation>
    </message>
    <message>
        <source>服务器内部错误</source>
        <translation>서버 내부 오류</translation>
    </message>
    <message>
        <source>网关错误</source>
        <translation>게이트웨이 오류</translation>
    </message>
    <message>
        <source>服务暂时不可用</source>
        <translation>서비스를 일시적으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>网关超时</source>
        <translation>게이트웨이 시간 초과</translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation>서버 오류</translation>
    </message>
    <message>
        <source>请求被拒绝</source>
        <translation>요청이 거부되었습니다</translation>
    </message>
    <message>
        <source>服务器返回 HTTP %1（%2）</source>
        <translation>서버가 HTTP %1을(를) 반환했습니다 (%2)</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查服务地址和端口</source>
        <translation>연결이 거부되었습니다. 서비스 주소와 포트를 확인하세요</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>서버가 연결을 닫았습니다</translation>
    </message>
    <message>
        <source>找不到服务器，请检查服务地址</source>
        <translation>서버를 찾을 수 없습니다. 서비스 주소를 확인하세요</translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation>서버 연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>服务器在规定时间内没有响应</source>
        <translation>서비스가 제한 시간 내에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>SSL 연결에 실패했습니다. 네트워크 환경을 확인하세요</translation>
    </message>
    <message>
        <source>网络连接中断</source>
        <translation>네트워크 연결이 끊겼습니다</translation>
    </message>
    <message>
        <source>重定向次数过多，请检查服务地址</source>
        <translation>리디렉션이 너무 많습니다. 서비스 주소를 확인하세요</translation>
    </message>
    <message>
        <source>不支持的地址协议，请检查服务地址</source>
        <translation>지원되지 않는 주소 프로토콜입니다. 서비스 주소를 확인하세요</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接</source>
        <translation>프록시 서버를 통해 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>서버 응답을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>网络连接失败（错误 %1）</source>
        <translation>네트워크 연결 실패 (오류 %1)</translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <source>下划线 (_)</source>
        <translation>밑줄 (_)</translation>
    </message>
    <message>
        <source>短横线 (-)</source>
        <translation>하이픈 (-)</translation>
    </message>
    <message>
        <source>点号 (.)</source>
        <translation>마침표 (.)</translation>
    </message>
    <message>
        <source>空格 ( )</source>
        <translation>공백 ( )</translation>
    </message>
    <message>
        <source>无分隔符</source>
        <translation>구분 기호 없음</translation>
    </message>
    <message>
        <source>文件名前缀：</source>
        <translation>파일 이름 접두사:</translation>
    </message>
    <message>
        <source>分隔符：</source>
        <translation>구분 기호:</translation>
    </message>
    <message>
        <source>日期格式：</source>
        <translation>날짜 형식:</translation>
    </message>
    <message>
        <source>💡 预览：</source>
        <translation>💡 미리 보기:</translation>
    </message>
    <message>
        <source>图片保存设置</source>
        <translation>이미지 저장 설정</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg)</source>
        <translation>JPEG 이미지 (*.jpg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>WebP 이미지 (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>BMP 이미지 (*.bmp)</translation>
    </message>
    <message>
        <source>GIF 图片 (*.gif)</source>
        <translation>GIF 이미지 (*.gif)</translation>
    </message>
    <message>
        <source>默认保存格式：</source>
        <translation>기본 저장 형식:</translation>
    </message>
    <message>
        <source>图片质量：</source>
        <translation>이미지 품질:</translation>
    </message>
    <message>
        <source>提示：仅对 JPEG 和 WebP 格式有效。质量越高，图片越清晰，文件越大。双击滑块恢复默认值（90%）。</source>
        <translation>팁: JPEG와 WebP 형식에만 적용됩니다. 품질이 높을수록 이미지가 선명하고 파일이 커집니다. 슬라이더를 더블 클릭하면 기본값(90%)으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Skarbo_截图</source>
        <translation>Skarbo_截图</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用各功能的默认前缀（如 Skarbo_screenshot）</source>
        <translation>💡 접두사가 비어 있으면 기능별 기본 접두사(예: Skarbo_screenshot)를 사용합니다</translation>
    </message>
    <message>
        <source>📁 视频保存设置</source>
        <translation>📁 동영상 저장 설정</translation>
    </message>
    <message>
        <source>Skarbo_录屏</source>
        <translation>Skarbo_录屏</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用默认前缀：Skarbo_录屏</source>
        <translation>💡 접두사가 비어 있으면 기본 접두사를 사용합니다: Skarbo_录屏</translation>
    </message>
    <message>
        <source>历史截图管理</source>
        <translation>스크린샷 기록 관리</translation>
    </message>
    <message>
        <source>不保留</source>
        <translation>보관 안 함</translation>
    </message>
    <message>
        <source>永久保留</source>
        <translation>영구 보관</translation>
    </message>
    <message>
        <source>保留一周</source>
        <translation>1주일 보관</translation>
    </message>
    <message>
        <source>保留一个月</source>
        <translation>1개월 보관</translation>
    </message>
    <message>
        <source>保留三个月</source>
        <translation>3개월 보관</translation>
    </message>
    <message>
        <source>历史保留策略：</source>
        <translation>기록 보관 정책:</translation>
    </message>
    <message>
        <source>💡 设置后，打开历史截图浏览时会自动在后台清理超期的截图文件</source>
        <translation>💡 설정하면 스크린샷 기록을 열 때 기간이 지난 스크린샷 파일을 백그라운드에서 자동으로 정리합니다</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>确认替换</source>
        <translation>바꾸기 확인</translation>
    </message>
    <message>
        <source>“%1”已存在。
要替换它吗？</source>
        <translation>“%1”이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>所在文件夹：%1
替换后原来的文件将无法恢复。</source>
        <translation>폴더: %1
바꾸면 원래 파일은 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>另选文件名</source>
        <translation>다른 이름 선택</translation>
    </message>
    <message>
        <source>无法把图片写成这种格式。</source>
        <translation>이미지를 이 형식으로 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>磁盘空间已满。</source>
        <translation>디스크 공간이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>文件超过了这个位置允许的大小。</source>
        <translation>파일이 이 위치에서 허용되는 크기를 초과합니다.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>이 폴더에 파일을 쓸 권한이 없습니다.</translation>
    </message>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>이 위치는 읽기 전용입니다(읽기 전용 디스크 또는 마운트). 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>이 폴더가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>原因不明。</source>
        <translation>원인을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>系统的说明：%1</source>
        <translation>시스템 설명: %1</translation>
    </message>
    <message>
        <source>无法写入：%1
原因：%2

图片没有丢失，请另选一个位置保存。</source>
        <translation>쓸 수 없습니다: %1
원인: %2

이미지는 사라지지 않았습니다. 다른 위치를 선택해 저장하세요.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>录制区域未设置</source>
        <translation>녹화 영역이 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>输出路径未设置</source>
        <translation>출력 경로가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>无法启动视频编码器</source>
        <translation>동영상 인코더를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>未检测到摄像头，无法启用画中画录制。
请连接摄像头后重试。</source>
        <translation>카메라가 감지되지 않아 PIP 녹화를 사용할 수 없습니다.
카메라를 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>性能警告</source>
        <translation>성능 경고</translation>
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
        <translation>전체 화면 녹화 중이지만 하드웨어 인코더가 설정되지 않았습니다.

현재 상태:
• 녹화 해상도: %1x%2
• 인코더: CPU 소프트웨어 인코딩(libx264)
• 예상 결과: 시스템 끊김, 프레임 속도 저하

강력 권장:
1. 설정 → 녹화 설정 → 🔍 사용 가능한 인코더 감지 클릭
2. 그래픽 드라이버가 최신인지 확인(NVIDIA/Intel/AMD)
3. 또는 전체 화면 녹화 대신 영역 녹화 사용

그래도 녹화하려면 프레임 속도를 15fps로 낮추고 동영상 품질을 &apos;압축&apos;으로 설정하세요</translation>
    </message>
    <message>
        <source>处理中: %1/%2秒</source>
        <translation>처리 중: %1/%2초</translation>
    </message>
    <message>
        <source>未获得麦克风权限，无法录制麦克风声音。

请在系统的声音设置中确认输入设备可用，并允许 Skarbo 或 ffmpeg 访问麦克风。

修改后请重启应用再试。</source>
        <translation>마이크 권한이 없어 마이크 소리를 녹음할 수 없습니다.

시스템 소리 설정에서 입력 장치를 사용할 수 있는지 확인하고 Skarbo 또는 ffmpeg의 마이크 접근을 허용하세요.

변경한 후 앱을 다시 시작하고 시도하세요.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制已停止。已录制的内容会被保留。</source>
        <translation>동영상 인코더(ffmpeg)가 예기치 않게 종료되어 녹화를 중지했습니다. 녹화된 내용은 보존됩니다.</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>请稍候...
组件下载完成后即可使用录屏功能。</source>
        <translation>잠시 기다려 주세요...
구성 요소 다운로드가 끝나면 화면 녹화를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>下载录制组件</source>
        <translation>녹화 구성 요소 다운로드</translation>
    </message>
    <message>
        <source>屏幕录制功能需要下载视频编码工具（约 94MB）</source>
        <translation>화면 녹화 기능을 사용하려면 동영상 인코딩 도구(약 94MB)를 다운로드해야 합니다</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>한 번만 다운로드하면 이후 오프라인으로 사용할 수 있습니다

다운로드 중에도 다른 기능을 계속 사용할 수 있으며, 완료되면 알려 드립니다.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>지금 다운로드</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>나중에 다운로드</translation>
    </message>
    <message>
        <source>没有录制任何帧</source>
        <translation>녹화된 프레임이 없습니다</translation>
    </message>
    <message>
        <source>视频分段合并失败</source>
        <translation>동영상 분할 파일 병합 실패</translation>
    </message>
    <message>
        <source>

已录制的分段保存在：
%1</source>
        <translation>

녹화된 분할 파일 저장 위치:
%1</translation>
    </message>
    <message>
        <source>视频文件生成失败</source>
        <translation>동영상 파일 생성 실패</translation>
    </message>
    <message>
        <source>视频处理失败</source>
        <translation>동영상 처리 실패</translation>
    </message>
    <message>
        <source>正在处理视频...</source>
        <translation>동영상 처리 중...</translation>
    </message>
    <message>
        <source>处理完成</source>
        <translation>처리 완료</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>처리 실패</translation>
    </message>
    <message>
        <source>正在转码GIF...</source>
        <translation>GIF 변환 중...</translation>
    </message>
    <message>
        <source>无法启动GIF转码</source>
        <translation>GIF 변환을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>内存</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>GIF转码失败：内存不足

建议：
1. 录制时长控制在60秒以内
2. 降低录制分辨率
3. 关闭其他占用内存的程序
4. 使用MP4格式代替GIF</source>
        <translation>GIF 변환 실패: 메모리 부족

권장:
1. 녹화 시간을 60초 이내로 유지
2. 녹화 해상도 낮추기
3. 메모리를 사용하는 다른 프로그램 닫기
4. GIF 대신 MP4 형식 사용</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>GIF转码失败：参数错误

可能是视频格式不兼容，请尝试重新录制</source>
        <translation>GIF 변환 실패: 매개변수 오류

동영상 형식이 호환되지 않을 수 있습니다. 다시 녹화해 보세요</translation>
    </message>
    <message>
        <source>GIF转码失败

错误代码: %1</source>
        <translation>GIF 변환 실패

오류 코드: %1</translation>
    </message>
    <message>
        <source>GIF转码失败：输出文件为空</source>
        <translation>GIF 변환 실패: 출력 파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>GIF转码完成</source>
        <translation>GIF 변환 완료</translation>
    </message>
    <message>
        <source>GIF转码失败</source>
        <translation>GIF 변환 실패</translation>
    </message>
    <message>
        <source>正在处理音视频...</source>
        <translation>오디오와 동영상 처리 중...</translation>
    </message>
    <message>
        <source>正在处理双音频混合...</source>
        <translation>두 오디오 믹싱 중...</translation>
    </message>
    <message>
        <source>视频处理完成</source>
        <translation>동영상 처리 완료</translation>
    </message>
    <message>
        <source>摄像头预热失败，无法开启画中画录制。</source>
        <translation>카메라 준비에 실패하여 PIP 화면 녹화를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>无法启动摄像头，画中画录制失败。
请检查摄像头是否被其他程序占用。</source>
        <translation>카메라를 시작할 수 없어 PIP 화면 녹화에 실패했습니다.
다른 프로그램이 카메라를 사용 중인지 확인하세요.</translation>
    </message>
    <message>
        <source>摄像头启动失败，无法开启画中画录制。
请检查摄像头是否被其他程序占用。</source>
        <translation>카메라 시작에 실패하여 PIP 화면 녹화를 시작할 수 없습니다.
다른 프로그램이 카메라를 사용 중인지 확인하세요.</translation>
    </message>
    <message>
        <source>

没有可以保留的录制内容。</source>
        <translation>

보존할 수 있는 녹화 내용이 없습니다.</translation>
    </message>
    <message>
        <source>

已录制的视频（%1 秒）保存在：
%2</source>
        <translation>

녹화된 동영상(%1초)이 저장된 위치:
%2</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制已停止。已录制的内容会被保留。</source>
        <translation>디스크 공간이 가득 차서 동영상을 더 이상 쓸 수 없어 녹화를 중지했습니다. 녹화된 내용은 보존됩니다.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存：只保存了 %1 秒，共录制 %2 秒。</source>
        <translation>동영상 인코더(ffmpeg)가 중지할 때 응답하지 않아 녹화의 끝부분이 저장되지 않았습니다: 녹화한 %2초 중 %1초만 저장되었습니다.</translation>
    </message>
    <message>
        <source>磁盘空间已满。
%1</source>
        <translation>디스크 공간이 가득 찼습니다.
%1</translation>
    </message>
    <message>
        <source>已保存 %1 秒，共录制 %2 秒。</source>
        <translation>녹화한 %2초 중 %1초를 저장했습니다.</translation>
    </message>
    <message>
        <source>共录制 %1 秒。</source>
        <translation>녹화 시간은 %1초입니다.</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制提前结束。</source>
        <translation>디스크 공간이 가득 차 비디오를 더 이상 쓸 수 없어 녹화가 일찍 끝났습니다.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制提前结束。</source>
        <translation>비디오 인코더(ffmpeg)가 예기치 않게 종료되어 녹화가 일찍 끝났습니다.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存。</source>
        <translation>중지할 때 비디오 인코더(ffmpeg)가 응답하지 않아 녹화의 끝부분이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>磁盘空间已满，录制的结尾没有写入。</source>
        <translation>디스크 공간이 가득 차 녹화의 끝부분을 쓸 수 없었습니다.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）出错，录制的结尾没有保存。</source>
        <translation>비디오 인코더(ffmpeg)에 오류가 발생해 녹화의 끝부분이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>

录制的视频暂时无法读取，已保留在：
%1</source>
        <translation>

녹화한 비디오를 지금은 읽을 수 없지만 다음 위치에 보관되어 있습니다:
%1</translation>
    </message>
    <message>
        <source>音视频混合失败</source>
        <translation>오디오와 비디오를 합치지 못했습니다</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上（显示器已断开或分辨率已改变），录制已自动停止。</source>
        <translation>녹화 영역이 더 이상 어떤 모니터에도 없어(모니터 연결이 끊겼거나 해상도가 바뀜) 녹화가 자동으로 중지되었습니다.</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditWindow</name>
    <message>
        <source>序号已重置为 1</source>
        <translation>번호를 1로 초기화했습니다</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>굵기: %1px</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR 처리 중</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>이전 문자 인식이 아직 끝나지 않았습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>OCR 모델 다운로드</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>OCR 문자 인식 기능을 사용하려면 모델 파일(약 18MB)을 다운로드해야 합니다</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>OCR 문자 인식 기능을 일시적으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>❌ 识别失败：</source>
        <translation>❌ 인식 실패:</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置</source>
        <translation>❌ 클라우드 인식 할당량을 모두 사용했습니다. 내일 초기화됩니다</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>OCR 인식 실패</translation>
    </message>
    <message>
        <source>❌ 未识别到文字</source>
        <translation>❌ 인식된 문자가 없습니다</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>기능을 사용할 수 없음</translation>
    </message>
    <message>
        <source>二维码/条形码识别功能需要 libzbar.so.0。
请确保该文件位于程序目录中。</source>
        <translation>QR 코드/바코드 인식 기능에는 libzbar.so.0이 필요합니다.
이 파일이 프로그램 폴더에 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>인식 결과</translation>
    </message>
    <message>
        <source>未检测到二维码或条形码。</source>
        <translation>QR 코드 또는 바코드가 감지되지 않았습니다.</translation>
    </message>
    <message>
        <source>LaTeX公式提取</source>
        <translation>LaTeX 수식 추출</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>오늘의 무료 사용량을 모두 사용했습니다. 내일 초기화됩니다</translation>
    </message>
    <message>
        <source>表格提取</source>
        <translation>표 추출</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>번역 실패</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>스크린샷 데이터가 유효하지 않습니다. 다시 캡처한 후 시도하세요.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR 처리 중입니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，翻译失败，明日重置</source>
        <translation>❌ 클라우드 인식 할당량을 모두 사용해 번역에 실패했습니다. 내일 초기화됩니다</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>OCR 인식 완료</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>인식된 문자가 없습니다</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ 인식한 텍스트를 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>已自动切换</source>
        <translation>자동 전환됨</translation>
    </message>
    <message>
        <source>Skarbo AI 额度已用完，已切换到本地 OCR</source>
        <translation>Skarbo AI 사용량을 모두 사용하여 로컬 OCR로 전환했습니다</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 不可用，降级失败</source>
        <translation>❌ 로컬 OCR을 사용할 수 없어 전환에 실패했습니다</translation>
    </message>
    <message>
        <source>降级失败</source>
        <translation>전환 실패</translation>
    </message>
    <message>
        <source>本地 OCR 不可用</source>
        <translation>로컬 OCR을 사용할 수 없음</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 失败：</source>
        <translation>❌ 로컬 OCR 실패:</translation>
    </message>
    <message>
        <source>❌ </source>
        <translation>❌ </translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>번역 결과</translation>
    </message>
    <message>
        <source>❌ OCR 额度已用完且本地 OCR 不可用</source>
        <translation>❌ OCR 사용량을 모두 사용했고 로컬 OCR도 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>
⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ 클라우드 번역 할당량을 모두 사용하여 로컬 OCR 인식 결과를 표시합니다. 내일 초기화됩니다</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>해설 결과</translation>
    </message>
    <message>
        <source>
⚠ 云端解读配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ 클라우드 해설 할당량을 모두 사용하여 로컬 OCR 인식 결과를 표시합니다. 내일 초기화됩니다</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>LLM 해설</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，解读失败，明日重置</source>
        <translation>❌ 클라우드 인식 할당량을 모두 사용해 해설에 실패했습니다. 내일 초기화됩니다</translation>
    </message>
    <message>
        <source>
⚠ 已开始新的 AI 请求，此窗口的请求已停止</source>
        <translation>
⚠ 새 AI 요청이 시작되어 이 창의 요청이 중지되었습니다</translation>
    </message>
    <message>
        <source>文字超出截图范围：图片中只保留开头放得下的部分，以“…”结尾</source>
        <translation>텍스트가 스크린샷 범위를 넘습니다: 이미지에는 들어가는 앞부분만 남고 끝은 “…”로 표시됩니다</translation>
    </message>
</context>
<context>
    <name>ScreenshotSettingsWidget</name>
    <message>
        <source>截图设置</source>
        <translation>스크린샷 설정</translation>
    </message>
    <message>
        <source>遮罩透明度：</source>
        <translation>마스크 투명도:</translation>
    </message>
    <message>
        <source>无（不框选）</source>
        <translation>없음(자동 선택 안 함)</translation>
    </message>
    <message>
        <source>仅窗口模式（快速）</source>
        <translation>창 모드만(빠름)</translation>
    </message>
    <message>
        <source>仅元素模式（精细）</source>
        <translation>요소 모드만(정밀)</translation>
    </message>
    <message>
        <source>窗口检测：</source>
        <translation>창 감지:</translation>
    </message>
    <message>
        <source>全屏截图（按快捷键直接截取整个屏幕）</source>
        <translation>전체 화면 스크린샷(단축키로 전체 화면을 바로 캡처)</translation>
    </message>
    <message>
        <source>启用后，按下截图快捷键将直接截取整个屏幕，
而不是显示区域选择工具。</source>
        <translation>사용하면 스크린샷 단축키를 누를 때 영역 선택 도구를 표시하지 않고
전체 화면을 바로 캡처합니다.</translation>
    </message>
    <message>
        <source>允许跨屏截图</source>
        <translation>여러 화면에 걸친 스크린샷 허용</translation>
    </message>
    <message>
        <source>启用后，截图区域可跨越多个屏幕。
关闭时，只能在鼠标所在的屏幕上截图（推荐多屏不同缩放比例时关闭）。</source>
        <translation>사용하면 스크린샷 영역이 여러 화면에 걸칠 수 있습니다.
끄면 마우스가 있는 화면에서만 캡처할 수 있습니다(화면마다 배율이 다르면 끄는 것을 권장).</translation>
    </message>
    <message>
        <source>自由选区</source>
        <translation>자유 선택</translation>
    </message>
    <message>
        <source>固定比例</source>
        <translation>비율 고정</translation>
    </message>
    <message>
        <source>固定尺寸（印章模式）</source>
        <translation>크기 고정(스탬프 모드)</translation>
    </message>
    <message>
        <source>选区模式：</source>
        <translation>선택 모드:</translation>
    </message>
    <message>
        <source>自由选区：自由拖拽选择任意大小
固定比例：拖拽时保持宽高比
固定尺寸：点击即放置固定大小的截图框</source>
        <translation>자유 선택: 드래그로 원하는 크기 선택
비율 고정: 드래그할 때 가로세로 비율 유지
크기 고정: 클릭하면 고정 크기 스크린샷 틀 배치</translation>
    </message>
    <message>
        <source>1:1（正方形）</source>
        <translation>1:1(정사각형)</translation>
    </message>
    <message>
        <source>9:16（竖屏）</source>
        <translation>9:16(세로)</translation>
    </message>
    <message>
        <source>16:9（横屏）</source>
        <translation>16:9(가로)</translation>
    </message>
    <message>
        <source>比例：</source>
        <translation>비율:</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>选择预设尺寸或输入自定义尺寸</source>
        <translation>미리 설정된 크기를 선택하거나 사용자 지정 크기 입력</translation>
    </message>
    <message>
        <source>启用拾色器</source>
        <translation>색 추출기 사용</translation>
    </message>
    <message>
        <source>启用后，截图时可以点击屏幕拾取颜色。
拾取的颜色会显示在截图的左上角。</source>
        <translation>사용하면 스크린샷 중 화면을 클릭해 색을 추출할 수 있습니다.
추출한 색은 스크린샷 왼쪽 위에 표시됩니다.</translation>
    </message>
    <message>
        <source>复制后关闭窗口</source>
        <translation>복사 후 창 닫기</translation>
    </message>
    <message>
        <source>启用后，按 Ctrl+C 或点击复制按钮时自动关闭窗口</source>
        <translation>사용하면 Ctrl+C를 누르거나 복사 버튼을 클릭할 때 창을 자동으로 닫습니다</translation>
    </message>
    <message>
        <source>双击复制截图且关闭窗口</source>
        <translation>더블 클릭으로 복사 후 닫기</translation>
    </message>
    <message>
        <source>启用后，在截图区域内双击会自动复制截图到剪贴板并关闭窗口</source>
        <translation>사용하면 스크린샷 영역 안을 더블 클릭할 때 스크린샷을 클립보드에 복사하고 창을 닫습니다</translation>
    </message>
    <message>
        <source>截图保存提示窗口</source>
        <translation>저장 알림</translation>
    </message>
    <message>
        <source>启用后，截图保存成功时显示系统通知</source>
        <translation>사용하면 스크린샷 저장에 성공했을 때 시스템 알림을 표시합니다</translation>
    </message>
    <message>
        <source>调整 HDR 截图的整体亮度

• 100%：默认亮度
• &lt;100%：降低亮度（解决过曝）
• &gt;100%：提高亮度（解决偏暗）

双击滑块恢复默认值</source>
        <translation>HDR 스크린샷의 전체 밝기 조정

• 100%: 기본 밝기
• &lt;100%: 밝기 낮추기(과다 노출 해결)
• &gt;100%: 밝기 높이기(어두움 해결)

슬라이더를 더블 클릭하면 기본값으로 돌아갑니다</translation>
    </message>
    <message>
        <source>HDR曝光补偿：</source>
        <translation>HDR 노출 보정:</translation>
    </message>
    <message>
        <source>贴图设置</source>
        <translation>고정 이미지 설정</translation>
    </message>
    <message>
        <source>隐藏贴图边框（不显示蓝色发光边框）</source>
        <translation>고정 이미지 테두리 숨기기(파란색 발광 테두리 표시 안 함)</translation>
    </message>
    <message>
        <source>启用后，创建的贴图窗口将不显示蓝色发光边框效果。</source>
        <translation>사용하면 새로 만든 고정 이미지 창에 파란색 발광 테두리를 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>大图自动缩放（超过屏幕70%时缩放）</source>
        <translation>큰 이미지 자동 축소(화면의 70% 초과 시)</translation>
    </message>
    <message>
        <source>启用后，当贴图尺寸超过屏幕70%时，
会自动缩放并居中显示。</source>
        <translation>사용하면 고정 이미지 크기가 화면의 70%를 넘을 때
자동으로 축소해 가운데에 표시합니다.</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>이미지 처리</translation>
    </message>
    <message>
        <source>启用 OCR 索引（可通过文字搜索历史截图）</source>
        <translation>OCR 색인(텍스트로 기록 검색)</translation>
    </message>
    <message>
        <source>启用后，每次截图会在后台进行 OCR 识别，
提取图片中的文字并建立索引。</source>
        <translation>사용하면 스크린샷할 때마다 백그라운드에서 OCR 인식을 수행해
이미지 속 텍스트를 추출하고 색인을 만듭니다.</translation>
    </message>
    <message>
        <source>裁剪容差：</source>
        <translation>허용 오차:</translation>
    </message>
    <message>
        <source>裁剪纯色边框时的颜色容差
值越大，裁剪越宽松</source>
        <translation>단색 테두리를 자를 때의 색상 허용 오차
값이 클수록 더 느슨하게 자릅니다</translation>
    </message>
    <message>
        <source>裁剪边距：</source>
        <translation>여백:</translation>
    </message>
    <message>
        <source>裁剪后在内容周围保留的边距</source>
        <translation>자른 후 내용 주위에 남길 여백</translation>
    </message>
    <message>
        <source>水印设置</source>
        <translation>워터마크 설정</translation>
    </message>
    <message>
        <source>输入水印文字</source>
        <translation>워터마크 텍스트 입력</translation>
    </message>
    <message>
        <source>水印文字：</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <source>点击选择水印颜色（支持透明度）</source>
        <translation>클릭해 워터마크 색상 선택(투명도 지원)</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>색상:</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>平铺（倾斜45°）</source>
        <translation>바둑판(45° 기울기)</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>边距：</source>
        <translation>여백:</translation>
    </message>
    <message>
        <source>平铺间距：</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>同时添加日期时间</source>
        <translation>날짜와 시간도 추가</translation>
    </message>
    <message>
        <source>时间格式：</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>工具栏按钮</source>
        <translation>도구 모음 버튼</translation>
    </message>
    <message>
        <source>取消勾选可隐藏工具栏上对应按钮，使界面更简洁。
保存、复制、关闭按钮始终显示。</source>
        <translation>선택을 해제하면 도구 모음의 해당 버튼을 숨겨 화면을 간결하게 합니다.
저장, 복사, 닫기 버튼은 항상 표시됩니다.</translation>
    </message>
    <message>
        <source>绘图工具：</source>
        <translation>그리기 도구:</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>원</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>꺾은선</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>功能按钮：</source>
        <translation>기능 버튼:</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>裁剪边框</source>
        <translation>테두리 자르기</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>스크롤 스크린샷</translation>
    </message>
    <message>
        <source>二维码识别</source>
        <translation>QR 코드 인식</translation>
    </message>
    <message>
        <source>AI下拉菜单</source>
        <translation>AI 메뉴</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>워터마크</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>AI功能独立按钮（勾选后直接显示在工具栏上）：</source>
        <translation>AI 기능 개별 버튼(선택하면 도구 모음에 바로 표시):</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>문자 인식</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>표 추출</translation>
    </message>
    <message>
        <source>LaTeX公式</source>
        <translation>LaTeX 수식</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>LLM 해설</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>AI 대화</translation>
    </message>
    <message>
        <source>选择水印颜色</source>
        <translation>워터마크 색상 선택</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>높이</translation>
    </message>
</context>
<context>
    <name>ScreenshotTool</name>
    <message>
        <source>未找到</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg)</source>
        <translation>JPEG 이미지 (*.jpg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>WebP 이미지 (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>BMP 이미지 (*.bmp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>스크린샷 저장</translation>
    </message>
    <message>
        <source>保存截图失败！</source>
        <translation>스크린샷 저장 실패!</translation>
    </message>
    <message>
        <source>截图已保存</source>
        <translation>스크린샷을 저장했습니다</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>저장됨: %1</translation>
    </message>
    <message>
        <source>截图保存成功</source>
        <translation>스크린샷 저장 성공</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置
如需离线使用请勾选「仅本地服务」</source>
        <translation>❌ 클라우드 인식 할당량을 모두 사용했습니다. 내일 초기화됩니다
오프라인으로 사용하려면 「로컬 서비스만」을 선택하세요</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>번역 실패</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>스크린샷 데이터가 유효하지 않습니다. 다시 캡처한 후 시도하세요.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR 처리 중입니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>保存贴图</source>
        <translation>고정 이미지 저장</translation>
    </message>
    <message>
        <source>保存贴图失败！</source>
        <translation>고정 이미지 저장 실패!</translation>
    </message>
</context>
<context>
    <name>ScreenshotToolbar</name>
    <message>
        <source>切换到录制模式</source>
        <translation>녹화 모드로 전환</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>원</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>꺾은선</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>실행 취소 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>裁剪纯色边框</source>
        <translation>단색 테두리 자르기</translation>
    </message>
    <message>
        <source>滚动截图 (右键: 手动滚动)</source>
        <translation>스크롤 스크린샷(오른쪽 클릭: 수동 스크롤)</translation>
    </message>
    <message>
        <source>识别二维码/条形码</source>
        <translation>QR 코드/바코드 인식</translation>
    </message>
    <message>
        <source>添加/取消水印
选中：显示水印
取消：隐藏水印</source>
        <translation>워터마크 추가/해제
선택: 워터마크 표시
해제: 워터마크 숨기기</translation>
    </message>
    <message>
        <source>点击下拉箭头选择其他功能</source>
        <translation>드롭다운 화살표를 클릭해 다른 기능 선택</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>저장 (Ctrl+S)</translation>
    </message>
    <message>
        <source>复制 (Ctrl+C)</source>
        <translation>복사 (Ctrl+C)</translation>
    </message>
    <message>
        <source>关闭 (Esc)</source>
        <translation>닫기 (Esc)</translation>
    </message>
    <message>
        <source>切换录制范围：区域/全屏</source>
        <translation>녹화 범위 전환: 영역/전체 화면</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>切换录制格式：视频/GIF</source>
        <translation>녹화 형식 전환: 동영상/GIF</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>文字识别 (%1)</source>
        <translation>문자 인식 (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>번역 (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>표 추출 (%1)</translation>
    </message>
    <message>
        <source>提取LaTeX公式 (%1)</source>
        <translation>LaTeX 수식 추출 (%1)</translation>
    </message>
    <message>
        <source>LLM解读 (%1)</source>
        <translation>LLM 해설 (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>AI 대화 (%1)</translation>
    </message>
    <message>
        <source>贴图 (%1)</source>
        <translation>고정 (%1)</translation>
    </message>
    <message>
        <source>LLM翻译 (%1)</source>
        <translation>LLM 번역 (%1)</translation>
    </message>
    <message>
        <source>切换到截图模式</source>
        <translation>스크린샷 모드로 전환</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>LLM翻译</source>
        <translation>LLM 번역</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>표 추출</translation>
    </message>
    <message>
        <source>提取LaTeX公式</source>
        <translation>LaTeX 수식 추출</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>LLM 해설</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>AI 대화</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>번호 주석 [다음: %1] (다시 클릭하면 초기화)</translation>
    </message>
    <message>
        <source>自动滚动截图</source>
        <translation>자동 스크롤 스크린샷</translation>
    </message>
    <message>
        <source>手动滚动截图</source>
        <translation>수동 스크롤 스크린샷</translation>
    </message>
    <message>
        <source>🌐翻译 (%1)</source>
        <translation>🌐번역 (%1)</translation>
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
        <translation>📊표(%1)</translation>
    </message>
    <message>
        <source>🧮LaTeX(%1)</source>
        <translation>🧮LaTeX(%1)</translation>
    </message>
    <message>
        <source>💡解读(%1)</source>
        <translation>💡해설(%1)</translation>
    </message>
    <message>
        <source>💬AI对话(%1)</source>
        <translation>💬AI 대화(%1)</translation>
    </message>
    <message>
        <source>⚙ 设为默认操作</source>
        <translation>⚙ 기본 동작으로 설정</translation>
    </message>
    <message>
        <source>翻译(%1)</source>
        <translation>번역(%1)</translation>
    </message>
    <message>
        <source>表格(%1)</source>
        <translation>표(%1)</translation>
    </message>
    <message>
        <source>LaTeX(%1)</source>
        <translation>LaTeX(%1)</translation>
    </message>
    <message>
        <source>解读(%1)</source>
        <translation>해설(%1)</translation>
    </message>
    <message>
        <source>AI对话(%1)</source>
        <translation>AI 대화(%1)</translation>
    </message>
    <message>
        <source>序号标注</source>
        <translation>번호 주석</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>스크롤 스크린샷</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>문자 인식</translation>
    </message>
    <message>
        <source>添加/取消水印</source>
        <translation>워터마크 추가/해제</translation>
    </message>
    <message>
        <source>选择其他功能</source>
        <translation>다른 기능 선택</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ScrollingBorderWindow</name>
    <message>
        <source>滚轮扩展 ↕</source>
        <translation>휠로 확장 ↕</translation>
    </message>
    <message>
        <source>滚动区域</source>
        <translation>스크롤 영역</translation>
    </message>
</context>
<context>
    <name>ScrollingCapture</name>
    <message>
        <source>请手动滚动页面...</source>
        <translation>페이지를 직접 스크롤하세요...</translation>
    </message>
    <message>
        <source>%1 高度: %2 px</source>
        <translation>%1 높이: %2 px</translation>
    </message>
    <message>
        <source>手动模式</source>
        <translation>수동 모드</translation>
    </message>
    <message>
        <source>正在滚动截图...</source>
        <translation>스크롤 스크린샷 진행 중...</translation>
    </message>
    <message>
        <source>停止滚动截图 (Enter)</source>
        <translation>스크롤 스크린샷 중지 (Enter)</translation>
    </message>
    <message>
        <source>滚轮扩展区域 ↑↓微调 (Enter完成)</source>
        <translation>휠로 영역 확장, ↑↓ 미세 조정 (Enter 완료)</translation>
    </message>
    <message>
        <source>完成截图 (Enter)</source>
        <translation>스크린샷 완료 (Enter)</translation>
    </message>
    <message>
        <source>已扩展 %1 px (Enter完成)</source>
        <translation>%1 px 확장됨 (Enter 완료)</translation>
    </message>
    <message>
        <source>请将鼠标移回滚动区域上以继续</source>
        <translation>계속하려면 마우스를 스크롤 영역 위로 다시 옮기세요</translation>
    </message>
    <message>
        <source>请将鼠标移到滚动区域上开始截图（Esc 取消）</source>
        <translation>마우스를 스크롤 영역 위로 옮기면 시작합니다 (Esc 취소)</translation>
    </message>
</context>
<context>
    <name>ServiceConnectionTester</name>
    <message>
        <source>测试中...</source>
        <translation>테스트 중...</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>测试失败</source>
        <translation>테스트 실패</translation>
    </message>
    <message>
        <source>测试成功</source>
        <translation>테스트 성공</translation>
    </message>
    <message>
        <source>请先输入百度 API Key 和 Secret Key！</source>
        <translation>먼저 Baidu API Key와 Secret Key를 입력하세요!</translation>
    </message>
    <message>
        <source>连接失败：
%1</source>
        <translation>연결 실패:
%1</translation>
    </message>
    <message>
        <source>百度 OCR API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Baidu OCR API 연결 성공!
설정이 유효하며 정상적으로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>百度表格识别 API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Baidu 표 인식 API 연결 성공!
설정이 유효하며 정상적으로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>百度 API 返回错误：
%1</source>
        <translation>Baidu API 오류:
%1</translation>
    </message>
    <message>
        <source>无法解析 API 响应，请检查配置。</source>
        <translation>API 응답을 해석할 수 없습니다. 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>未找到对应的服务配置</source>
        <translation>해당 서비스 설정을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请先填写 API Key</source>
        <translation>먼저 API Key를 입력하세요</translation>
    </message>
    <message>
        <source>请先输入 API Key！</source>
        <translation>먼저 API Key를 입력하세요!</translation>
    </message>
    <message>
        <source>请先填写 Base URL</source>
        <translation>먼저 Base URL을 입력하세요</translation>
    </message>
    <message>
        <source>请先输入 Base URL！</source>
        <translation>먼저 Base URL을 입력하세요!</translation>
    </message>
    <message>
        <source>连接超时，请检查网络和API配置。</source>
        <translation>연결 시간이 초과되었습니다. 네트워크와 API 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>网络错误: %1

请检查网络连接和API配置。</source>
        <translation>네트워크 오류: %1

네트워크 연결과 API 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>服务 &quot;%1&quot; 连接测试成功！

API Key: %2
Base URL: %3
Model: %4</source>
        <translation>서비스 &quot;%1&quot; 연결 테스트 성공!

API Key: %2
Base URL: %3
Model: %4</translation>
    </message>
    <message>
        <source>HTTP状态码: %1

请检查API配置是否正确。</source>
        <translation>HTTP 상태 코드: %1

API 설정이 올바른지 확인하세요.</translation>
    </message>
    <message>
        <source>API 返回错误：
%1</source>
        <translation>API 오류:
%1</translation>
    </message>
    <message>
        <source>「%1」连接成功！
配置有效，可以正常使用。</source>
        <translation>「%1」 연결 성공!
설정이 유효하며 정상적으로 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SkarboAIService</name>
    <message>
        <source>图片过大，请裁剪或压缩后重试</source>
        <translation>이미지가 너무 큽니다. 자르거나 압축한 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>요청이 너무 잦습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>请使用 Skarbo 客户端访问</source>
        <translation>Skarbo 클라이언트로 접속하세요</translation>
    </message>
    <message>
        <source>设备标识无效，请重启应用后重试</source>
        <translation>기기 식별자가 유효하지 않습니다. 앱을 다시 시작한 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>服务繁忙，请稍后再试</source>
        <translation>서비스가 혼잡합니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>当前网络环境设备数过多，请稍后再试</source>
        <translation>현재 네트워크 환경의 기기 수가 너무 많습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>오늘의 무료 사용량을 모두 사용했습니다. 내일 초기화됩니다</translation>
    </message>
    <message>
        <source>设备未注册，正在自动注册...</source>
        <translation>기기가 등록되지 않아 자동 등록 중입니다...</translation>
    </message>
    <message>
        <source>需要重新验证设备，正在自动验证...</source>
        <translation>기기 재인증이 필요하여 자동 인증 중입니다...</translation>
    </message>
    <message>
        <source>设备验证失败，请重启应用后重试</source>
        <translation>기기 인증에 실패했습니다. 앱을 다시 시작한 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>服务器错误: HTTP %1</source>
        <translation>서버 오류: HTTP %1</translation>
    </message>
    <message>
        <source>无法连接到 Skarbo AI 服务，请检查服务是否运行</source>
        <translation>Skarbo AI 서비스에 연결할 수 없습니다. 서비스가 실행 중인지 확인하세요</translation>
    </message>
    <message>
        <source>找不到服务器地址</source>
        <translation>서버 주소를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>요청 시간 초과</translation>
    </message>
    <message>
        <source>网络错误: %1</source>
        <translation>네트워크 오류: %1</translation>
    </message>
    <message>
        <source>网络错误，设备验证将稍后重试</source>
        <translation>네트워크 오류로 기기 인증을 나중에 다시 시도합니다</translation>
    </message>
    <message>
        <source>设备验证失败</source>
        <translation>기기 인증 실패</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>스크린샷 데이터가 유효하지 않습니다. 다시 캡처한 후 시도하세요</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>인식 실패</translation>
    </message>
    <message>
        <source>表格提取失败</source>
        <translation>표 추출 실패</translation>
    </message>
    <message>
        <source>未能识别到表格，请确保图片中包含清晰的表格</source>
        <translation>표를 인식하지 못했습니다. 이미지에 선명한 표가 있는지 확인하세요</translation>
    </message>
    <message>
        <source>未能识别到公式</source>
        <translation>수식을 인식하지 못했습니다</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>请求失败: %1</source>
        <translation>요청 실패: %1</translation>
    </message>
    <message>
        <source>AI 对话出错，请稍后重试</source>
        <translation>AI 대화 중 오류가 발생했습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>서버가 연결을 닫았습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>SSL 연결 실패, 네트워크 환경을 확인하세요</translation>
    </message>
    <message>
        <source>服务器返回的内容无法识别，请稍后重试</source>
        <translation>서버 응답을 읽을 수 없습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>서버 응답을 읽을 수 없습니다. 나중에 다시 시도하세요</translation>
    </message>
</context>
<context>
    <name>StickyNoteWindow</name>
    <message>
        <source>透明度 %1%</source>
        <translation>투명도 %1%</translation>
    </message>
    <message>
        <source>✅ 确认裁剪</source>
        <translation>✅ 자르기 확인</translation>
    </message>
    <message>
        <source>❌ 取消裁剪</source>
        <translation>❌ 자르기 취소</translation>
    </message>
    <message>
        <source>✏️ 编辑</source>
        <translation>✏️ 편집</translation>
    </message>
    <message>
        <source>💾 保存</source>
        <translation>💾 저장</translation>
    </message>
    <message>
        <source>📋 复制</source>
        <translation>📋 복사</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ 자르기</translation>
    </message>
    <message>
        <source>🔄 旋转</source>
        <translation>🔄 회전</translation>
    </message>
    <message>
        <source>↩️ 向左旋转 90°</source>
        <translation>↩️ 왼쪽으로 90° 회전</translation>
    </message>
    <message>
        <source>↪️ 向右旋转 90°</source>
        <translation>↪️ 오른쪽으로 90° 회전</translation>
    </message>
    <message>
        <source>🪞 镜像</source>
        <translation>🪞 좌우 반전</translation>
    </message>
    <message>
        <source>👁 透明度</source>
        <translation>👁 투명도</translation>
    </message>
    <message>
        <source>100% (不透明)</source>
        <translation>100% (불투명)</translation>
    </message>
    <message>
        <source>💡 提示: Ctrl+滚轮 微调</source>
        <translation>💡 팁: Ctrl+휠로 미세 조정</translation>
    </message>
    <message>
        <source>❌ 关闭</source>
        <translation>❌ 닫기</translation>
    </message>
</context>
<context>
    <name>StreamLineBuffer</name>
    <message>
        <source>回复中的一行超过 %1 MB，已停止接收</source>
        <translation>응답의 한 줄이 %1 MB를 넘어 수신을 중지했습니다</translation>
    </message>
    <message>
        <source>回复超过 %1 MB，已停止接收</source>
        <translation>응답이 %1 MB를 넘어 수신을 중지했습니다</translation>
    </message>
</context>
<context>
    <name>StylePopover</name>
    <message>
        <source>红</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>品红</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>浅粉</source>
        <translation>연분홍</translation>
    </message>
    <message>
        <source>深灰</source>
        <translation>진회색</translation>
    </message>
    <message>
        <source>细</source>
        <translation>가늘게</translation>
    </message>
    <message>
        <source>中</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>粗</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>马赛克：刷子</source>
        <translation>모자이크: 브러시</translation>
    </message>
    <message>
        <source>马赛克：矩形区域</source>
        <translation>모자이크: 사각형 영역</translation>
    </message>
    <message>
        <source>自定义颜色...</source>
        <translation>사용자 지정 색...</translation>
    </message>
    <message>
        <source>经典箭头</source>
        <translation>클래식 화살표</translation>
    </message>
    <message>
        <source>锥形箭头</source>
        <translation>테이퍼 화살표</translation>
    </message>
    <message>
        <source>带圆圈</source>
        <translation>원 있음</translation>
    </message>
    <message>
        <source>不带圆圈</source>
        <translation>원 없음</translation>
    </message>
    <message>
        <source>不透明</source>
        <translation>불투명</translation>
    </message>
    <message>
        <source>半透明</source>
        <translation>반투명</translation>
    </message>
    <message>
        <source>较透明</source>
        <translation>더 투명</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>색 선택</translation>
    </message>
</context>
<context>
    <name>TableResultWindow</name>
    <message>
        <source>正在识别表格...</source>
        <translation>표 인식 중...</translation>
    </message>
    <message>
        <source>表格提取结果</source>
        <translation>표 추출 결과</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>이미지 영역 표시</translation>
    </message>
    <message>
        <source>复制到剪贴板（可完美粘贴到Excel，保留合并单元格）</source>
        <translation>클립보드에 복사(Excel에 그대로 붙여넣기 가능, 병합된 셀 유지)</translation>
    </message>
    <message>
        <source>未能识别到表格内容，请确保图片中包含清晰的表格</source>
        <translation>표 내용을 인식하지 못했습니다. 이미지에 선명한 표가 있는지 확인하세요</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>복사 실패</translation>
    </message>
    <message>
        <source>没有可复制的表格数据</source>
        <translation>복사할 표 데이터가 없습니다</translation>
    </message>
    <message>
        <source>✓ 已复制!</source>
        <translation>✓ 복사됨!</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ 이미지 숨기기</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 이미지 표시</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ 레이아웃 초기화</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 선택 내용 복사</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 전체 복사</translation>
    </message>
    <message>
        <source>状态码</source>
        <translation>상태 코드</translation>
    </message>
    <message>
        <source>服务请求失败，请检查 URL 配置是否正确</source>
        <translation>서비스 요청 실패, URL 설정이 올바른지 확인하세요</translation>
    </message>
    <message>
        <source>认证失败，请检查 API Key、Secret Key 或 Token URL 配置</source>
        <translation>인증 실패, API Key, Secret Key 또는 Token URL 설정을 확인하세요</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络或 URL 配置</source>
        <translation>네트워크 연결 실패, 네트워크 또는 URL 설정을 확인하세요</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接后重试</source>
        <translation>요청 시간이 초과되었습니다. 네트워크 연결을 확인한 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试</source>
        <translation>네트워크 연결 실패, 네트워크를 확인한 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>表格识别失败</source>
        <translation>표 인식 실패</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>클립보드에 복사</translation>
    </message>
</context>
<context>
    <name>TranslationResultWindow</name>
    <message>
        <source>【识别内容】</source>
        <translation>【인식 내용】</translation>
    </message>
    <message>
        <source>【解读结果】</source>
        <translation>【해설 결과】</translation>
    </message>
    <message>
        <source>解读中</source>
        <translation>해설 중</translation>
    </message>
    <message>
        <source>%1... (%2字) | %3</source>
        <translation>%1... (%2자) | %3</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>🔧 自定义AI</source>
        <translation>🔧 사용자 지정 AI</translation>
    </message>
    <message>
        <source>💻 本地OCR</source>
        <translation>💻 로컬 OCR</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>직역</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>현지화</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>의역</translation>
    </message>
    <message>
        <source>🔧 自定义服务</source>
        <translation>🔧 사용자 지정 서비스</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 로컬 OCR 서비스</translation>
    </message>
    <message>
        <source>【译文】</source>
        <translation>【번역문】</translation>
    </message>
    <message>
        <source>%1 | %2</source>
        <translation>%1 | %2</translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>번역 결과</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>해설 결과</translation>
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
        <translation>**번역 중...**</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>번역 중...</translation>
    </message>
    <message>
        <source>无法翻译</source>
        <translation>번역할 수 없음</translation>
    </message>
    <message>
        <source>原文为空，请先输入需要翻译的文本</source>
        <translation>원문이 비어 있습니다. 먼저 번역할 텍스트를 입력하세요</translation>
    </message>
    <message>
        <source>已复制!</source>
        <translation>복사됨!</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 선택 내용 복사</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 전체 복사</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg *.jpeg)</source>
        <translation>JPEG 이미지 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>WebP 이미지 (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>BMP 이미지 (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>无法保存图片</source>
        <translation>이미지를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>【原文】</source>
        <translation>【원문】</translation>
    </message>
    <message>
        <source>重新翻译</source>
        <translation>다시 번역</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>원문 복사</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>이미지 영역 표시</translation>
    </message>
    <message>
        <source>显示原文区域</source>
        <translation>원문 영역 표시</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>번역문 복사</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ 이미지 숨기기</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 이미지 표시</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ 텍스트 패널 숨기기</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ 텍스트 패널 표시</translation>
    </message>
    <message>
        <source>译 显示译文叠加</source>
        <translation>译 번역문 오버레이 표시</translation>
    </message>
    <message>
        <source>💾 保存图片</source>
        <translation>💾 이미지 저장</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ 레이아웃 초기화</translation>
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
        <translation>%1(으)로 단어 **%2**을(를) 사전처럼 자세히 설명해 주세요.

**출력 요구 사항: Markdown 형식을 사용하고 계층이 명확하며 보기 좋게 구성하세요.**

---

## 📚 뜻

이 단어의 주요 의미를 자주 쓰이는 순서로 나열하세요:
- **품사1**: 설명
- **품사2**: 설명(있는 경우)

## 🔊 발음

발음 기호를 제공하세요(해당하는 경우):
- 영국식: /xxx/
- 미국식: /xxx/

## 📝 예문

자연스러운 예문 2~3개와 한국어 번역을 함께 제시하세요:

&gt; 1. 예문  
&gt;    → 한국어 번역

&gt; 2. 예문  
&gt;    → 한국어 번역

## 🔗 자주 쓰는 표현

자주 쓰는 구문이나 고정 표현을 나열하세요:
- **표현1** — 간단한 설명
- **표현2** — 간단한 설명

## 📖 유의어 &amp; 반의어

| 유의어 | 반의어 |
|--------|--------|
| word1  | word1  |
| word2  | word2  |

## 💡 사용 팁

간단히 설명하세요:
- **문맥**: 격식/비격식/구어/문어
- **주의 사항**: 혼동하기 쉬운 점이나 특별한 용법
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
        <translation>다음 텍스트 내용을 분석해 주세요:

%1

**출력 요구 사항: Markdown 형식을 사용하고 2단계 제목(##)부터 시작하며 1단계 제목(#)은 사용하지 마세요.**

다음 형식으로 출력하세요:

## 📋 핵심 요약

이것이 무엇인지와 가장 중요한 정보를 한두 문장으로 요약하세요.

## 🔍 세부 요점

중요한 발견이나 세부 사항을 간결한 짧은 문장으로 나열하세요:
- **요점1**: 설명
- **요점2**: 설명

## 💡 제안 또는 요약(해당하는 경우)

견해나 행동 제안을 간단히 제시하세요.
</translation>
    </message>
    <message>
        <source>翻译文本不能为空</source>
        <translation>번역할 텍스트는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>没有可用的翻译服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>사용 가능한 번역 서비스가 없습니다. 먼저 시스템 트레이 메뉴에서 AI 서비스를 설정하세요</translation>
    </message>
    <message>
        <source>正在生成翻译请求...</source>
        <translation>번역 요청 생성 중...</translation>
    </message>
    <message>
        <source>分析文本不能为空</source>
        <translation>분석할 텍스트는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>没有可用的AI服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>사용 가능한 AI 서비스가 없습니다. 먼저 시스템 트레이 메뉴에서 AI 서비스를 설정하세요</translation>
    </message>
    <message>
        <source>正在生成分析请求...</source>
        <translation>분석 요청 생성 중...</translation>
    </message>
    <message>
        <source>没有可用的翻译服务</source>
        <translation>사용 가능한 번역 서비스가 없습니다</translation>
    </message>
    <message>
        <source>正在使用 %1 翻译...</source>
        <translation>%1(으)로 번역 중...</translation>
    </message>
    <message>
        <source>没有可用的AI服务</source>
        <translation>사용 가능한 AI 서비스가 없습니다</translation>
    </message>
    <message>
        <source>正在使用 %1 解读...</source>
        <translation>%1(으)로 해설 중...</translation>
    </message>
    <message>
        <source>API 错误: </source>
        <translation>API 오류: </translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络连接</source>
        <translation>연결이 거부되었습니다. 네트워크 연결을 확인하세요</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>원격 호스트가 연결을 닫았습니다</translation>
    </message>
    <message>
        <source>找不到主机，请检查 API 地址</source>
        <translation>호스트를 찾을 수 없습니다. API 주소를 확인하세요</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>요청 시간 초과</translation>
    </message>
    <message>
        <source>API 认证失败，请检查 API Key 是否正确</source>
        <translation>API 인증에 실패했습니다. API Key가 올바른지 확인하세요</translation>
    </message>
    <message>
        <source>解析翻译结果失败: </source>
        <translation>번역 결과 해석 실패: </translation>
    </message>
    <message>
        <source>翻译结果为空，请检查 API 配置</source>
        <translation>번역 결과가 비어 있습니다. API 설정을 확인하세요</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>응답이 유효한 JSON 객체가 아닙니다</translation>
    </message>
    <message>
        <source>响应中没有 choices 字段</source>
        <translation>응답에 choices 필드가 없습니다</translation>
    </message>
    <message>
        <source>choices 数组为空</source>
        <translation>choices 배열이 비어 있습니다</translation>
    </message>
    <message>
        <source>choice 中没有 message 字段</source>
        <translation>choice에 message 필드가 없습니다</translation>
    </message>
    <message>
        <source>API 访问被拒绝，请检查权限或配额</source>
        <translation>API 접근이 거부되었습니다. 권한 또는 할당량을 확인하세요</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>요청이 너무 잦습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用，请稍后再试</source>
        <translation>AI 서비스를 일시적으로 사용할 수 없습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络或 API 地址</source>
        <translation>연결이 거부되었습니다. 네트워크 또는 API 주소를 확인하세요</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>서버가 연결을 닫았습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>找不到服务器，请检查 API 地址</source>
        <translation>서버를 찾을 수 없습니다. API 주소를 확인하세요</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接</source>
        <translation>요청 시간이 초과되었습니다. 네트워크 연결을 확인하세요</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>SSL 연결 실패, 네트워크 환경을 확인하세요</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络</source>
        <translation>네트워크 연결 실패, 네트워크를 확인하세요</translation>
    </message>
    <message>
        <source>API 配额已用完，请检查账户余额</source>
        <translation>API 할당량을 모두 사용했습니다. 계정 잔액을 확인하세요</translation>
    </message>
    <message>
        <source>API Key 无效，请检查配置</source>
        <translation>API Key가 유효하지 않습니다. 설정을 확인하세요</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>서버 응답을 읽을 수 없습니다. 나중에 다시 시도하세요</translation>
    </message>
</context>
<context>
    <name>UnifiedSettingsDialog</name>
    <message>
        <source>设置中心</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>⚙️ 通用设置</source>
        <translation>⚙️ 일반 설정</translation>
    </message>
    <message>
        <source>📸 截图设置</source>
        <translation>📸 스크린샷 설정</translation>
    </message>
    <message>
        <source>🎥 录制设置</source>
        <translation>🎥 녹화 설정</translation>
    </message>
    <message>
        <source>⌨️ 快捷键设置</source>
        <translation>⌨️ 단축키 설정</translation>
    </message>
    <message>
        <source>💾 保存设置</source>
        <translation>💾 저장 설정</translation>
    </message>
    <message>
        <source>🤖 AI 服务配置</source>
        <translation>🤖 AI 서비스 설정</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>确定要恢复所有快捷键为默认设置吗？

这将重置所有自定义的快捷键组合。</source>
        <translation>모든 단축키를 기본 설정으로 복원하시겠습니까?

사용자 지정 단축키 조합이 모두 초기화됩니다.</translation>
    </message>
    <message>
        <source>已恢复默认快捷键：

截图：F1
录制：F3（第一次按下选择录制区域，第二次开始录制）
暂停/恢复录制：F4
标注工具：Alt+I 线条、Alt+J 箭头、Alt+O 圆形、Alt+K 矩形，Alt+Esc 退出标注
文字识别：Ctrl+O，提取表格：Ctrl+E，翻译：Ctrl+T，智能解读：Ctrl+I</source>
        <translation>기본 단축키로 복원했습니다:

스크린샷: F1
녹화: F3(처음 누르면 녹화 영역 선택, 두 번째 누르면 녹화 시작)
녹화 일시 중지/재개: F4
주석 도구: Alt+I 선, Alt+J 화살표, Alt+O 원, Alt+K 사각형, Alt+Esc 주석 종료
문자 인식: Ctrl+O, 표 추출: Ctrl+E, 번역: Ctrl+T, 스마트 해설: Ctrl+I</translation>
    </message>
</context>
<context>
    <name>UnopenedAddressBox</name>
    <message>
        <source>无法打开网页</source>
        <translation>웹 페이지를 열 수 없음</translation>
    </message>
    <message>
        <source>没有找到可以打开网页的浏览器。请复制下面的地址，在浏览器中打开：</source>
        <translation>페이지를 열 웹 브라우저를 찾을 수 없습니다. 아래 주소를 복사하여 브라우저에서 여십시오:</translation>
    </message>
    <message>
        <source>无法打开文件夹</source>
        <translation>폴더를 열 수 없음</translation>
    </message>
    <message>
        <source>没有找到可以打开文件夹的文件管理器。文件夹位于：</source>
        <translation>폴더를 열 파일 관리자를 찾을 수 없습니다. 폴더 위치:</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>方法 1 — 解除文件「网络标记」（最简单）</source>
        <translation>방법 1 — 파일의 「인터넷 표시」 해제(가장 간단)</translation>
    </message>
    <message>
        <source>从网上下载的文件会被 Windows 标记为「来自 Internet」，
在限制严格的电脑上会被拦截。解除方法：
① 右键点击下载的 .zip 或 .7z 压缩包
② 选择「属性」→ 勾选底部「解除锁定」
③ 点击「确定」后再解压运行</source>
        <translation>인터넷에서 받은 파일은 Windows가 「인터넷에서 받음」으로 표시하며,
제한이 엄격한 컴퓨터에서는 차단됩니다. 해제 방법:
① 다운로드한 .zip 또는 .7z 압축 파일을 오른쪽 클릭
② 「속성」→ 하단의 「차단 해제」 선택
③ 「확인」을 클릭한 후 압축을 풀어 실행</translation>
    </message>
    <message>
        <source>方法 2 — 使用安装版（推荐无管理员权限用户）</source>
        <translation>방법 2 — 설치 버전 사용(관리자 권한이 없는 사용자에게 추천)</translation>
    </message>
    <message>
        <source>安装版（Setup.exe）会将程序安装到用户目录
(%LocalAppData%\Skarbo)，无需管理员权限，
安装后程序视为「已安装软件」，不会被策略拦截。</source>
        <translation>설치 버전(Setup.exe)은 사용자 폴더
(%LocalAppData%\Skarbo)에 설치되며 관리자 권한이 필요 없습니다.
설치 후에는 「설치된 소프트웨어」로 간주되어 정책에 차단되지 않습니다.</translation>
    </message>
    <message>
        <source>方法 3 — 联系 IT 管理员将 Skarbo 加入白名单</source>
        <translation>방법 3 — IT 관리자에게 Skarbo를 허용 목록에 추가 요청</translation>
    </message>
    <message>
        <source>将以下信息发给 IT 管理员，请求将 Skarbo 加入运行白名单：</source>
        <translation>다음 정보를 IT 관리자에게 보내 Skarbo를 실행 허용 목록에 추가해 달라고 요청하세요:</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ 복사됨</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>새 버전 발견</translation>
    </message>
    <message>
        <source>当前版本：%1</source>
        <translation>현재 버전: %1</translation>
    </message>
    <message>
        <source>更新内容：</source>
        <translation>업데이트 내용:</translation>
    </message>
    <message>
        <source>下载源</source>
        <translation>다운로드 소스</translation>
    </message>
    <message>
        <source>Gitee（国内推荐）</source>
        <translation>Gitee(중국 내 추천)</translation>
    </message>
    <message>
        <source>便携版</source>
        <translation>포터블 버전</translation>
    </message>
    <message>
        <source>安装版</source>
        <translation>설치 버전</translation>
    </message>
    <message>
        <source>🔗 查看发布页面</source>
        <translation>🔗 릴리스 페이지 보기</translation>
    </message>
    <message>
        <source>⚠️  下载后 Windows 提示「无权限」或被安全软件拦截？</source>
        <translation>⚠️  다운로드 후 Windows에서 「권한 없음」이 표시되거나 보안 프로그램에 차단되나요?</translation>
    </message>
    <message>
        <source>稍后再说</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>VideoTimelineWidget</name>
    <message>
        <source>删除 %1s~%2s</source>
        <translation>%1s~%2s 삭제</translation>
    </message>
    <message>
        <source>⏳ 加载波形中...</source>
        <translation>⏳ 파형 불러오는 중...</translation>
    </message>
    <message>
        <source>🔇 无音频</source>
        <translation>🔇 오디오 없음</translation>
    </message>
</context>
<context>
    <name>VideoTrimDialog</name>
    <message>
        <source>编辑音视频</source>
        <translation>오디오/동영상 편집</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>无法启动 FFmpeg</source>
        <translation>FFmpeg를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>保存压缩视频</source>
        <translation>압축한 동영상 저장</translation>
    </message>
    <message>
        <source>视频文件</source>
        <translation>동영상 파일</translation>
    </message>
    <message>
        <source>正在初始化压缩...</source>
        <translation>압축 초기화 중...</translation>
    </message>
    <message>
        <source>压缩视频</source>
        <translation>동영상 압축</translation>
    </message>
    <message>
        <source>正在压缩视频... %1%
已处理: %2 / %3</source>
        <translation>동영상 압축 중... %1%
처리됨: %2 / %3</translation>
    </message>
    <message>
        <source>压缩失败</source>
        <translation>압축 실패</translation>
    </message>
    <message>
        <source>✅ 视频压缩完成！

原始大小: %1 MB
压缩后: %2 MB
压缩率: %3%</source>
        <translation>✅ 동영상 압축 완료!

원래 크기: %1 MB
압축 후: %2 MB
압축률: %3%</translation>
    </message>
    <message>
        <source>💡 提示：GIF 文件较大，建议降低帧率和分辨率。推荐用于短视频（&lt;10秒）。</source>
        <translation>💡 팁: GIF 파일은 용량이 크므로 프레임 속도와 해상도를 낮추는 것이 좋습니다. 짧은 동영상(10초 미만)에 추천합니다.</translation>
    </message>
    <message>
        <source>💡 提示：MP4 格式兼容性最好，适合在各种设备和平台播放。</source>
        <translation>💡 팁: MP4 형식은 호환성이 가장 좋아 다양한 기기와 플랫폼에서 재생하기에 적합합니다.</translation>
    </message>
    <message>
        <source>💡 提示：AVI 格式文件较大，但保持无损质量，适合后期编辑。</source>
        <translation>💡 팁: AVI 형식은 파일이 크지만 무손실 품질을 유지해 후반 편집에 적합합니다.</translation>
    </message>
    <message>
        <source>💡 提示：MOV 格式是 Apple 的 QuickTime 格式，适合在 Mac 系统使用。</source>
        <translation>💡 팁: MOV 형식은 Apple의 QuickTime 형식으로 Mac에서 사용하기에 적합합니다.</translation>
    </message>
    <message>
        <source>💡 提示：WebM 格式专为网页优化，文件小，适合在线播放。</source>
        <translation>💡 팁: WebM 형식은 웹에 최적화되어 파일이 작고 온라인 재생에 적합합니다.</translation>
    </message>
    <message>
        <source>💡 提示：MP3 是最通用的音频格式，兼容几乎所有设备和播放器。</source>
        <translation>💡 팁: MP3는 가장 보편적인 오디오 형식으로 거의 모든 기기와 플레이어에서 재생됩니다.</translation>
    </message>
    <message>
        <source>💡 提示：WAV 是无损格式，音质完美但文件较大，适合专业编辑。</source>
        <translation>💡 팁: WAV는 무손실 형식으로 음질이 완벽하지만 파일이 커서 전문 편집에 적합합니다.</translation>
    </message>
    <message>
        <source>💡 提示：FLAC 是无损压缩格式，音质完美，文件比 WAV 小约 50%。</source>
        <translation>💡 팁: FLAC은 무손실 압축 형식으로 음질이 완벽하고 파일은 WAV보다 약 50% 작습니다.</translation>
    </message>
    <message>
        <source>💡 提示：AAC 音质优于 MP3，是 Apple 设备的默认格式。</source>
        <translation>💡 팁: AAC는 MP3보다 음질이 좋으며 Apple 기기의 기본 형식입니다.</translation>
    </message>
    <message>
        <source>💡 提示：OGG 是开源格式，常用于游戏和网页音频。</source>
        <translation>💡 팁: OGG는 오픈 소스 형식으로 게임과 웹 오디오에 자주 쓰입니다.</translation>
    </message>
    <message>
        <source>正在转换为 %1 格式...</source>
        <translation>%1 형식으로 변환 중...</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>형식 변환</translation>
    </message>
    <message>
        <source>正在生成 GIF 调色板...</source>
        <translation>GIF 팔레트 생성 중...</translation>
    </message>
    <message>
        <source>生成调色板失败！</source>
        <translation>팔레트 생성 실패!</translation>
    </message>
    <message>
        <source>正在生成 GIF 动图...</source>
        <translation>GIF 애니메이션 생성 중...</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>변환 실패</translation>
    </message>
    <message>
        <source>格式转换失败！

可能原因：
1. FFmpeg 不支持该格式
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>형식 변환 실패!

가능한 원인:
1. FFmpeg가 해당 형식을 지원하지 않음
2. 파일이 손상됨
3. 디스크 공간 부족</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>변환 완료</translation>
    </message>
    <message>
        <source>🎉 %1 转换完成！</source>
        <translation>🎉 %1 변환 완료!</translation>
    </message>
    <message>
        <source>文件已保存到：
%1

文件大小：%2 MB</source>
        <translation>파일 저장 위치:
%1

파일 크기: %2 MB</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>未检测到麦克风设备</source>
        <translation>마이크 장치가 감지되지 않음</translation>
    </message>
    <message>
        <source>状态: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</source>
        <translation>상태: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</translation>
    </message>
    <message>
        <source>配音失败</source>
        <translation>더빙 실패</translation>
    </message>
    <message>
        <source>未检测到麦克风设备！</source>
        <translation>마이크 장치가 감지되지 않았습니다!</translation>
    </message>
    <message>
        <source>麦克风设备不可用！</source>
        <translation>마이크 장치를 사용할 수 없습니다!</translation>
    </message>
    <message>
        <source>请选择麦克风设备！</source>
        <translation>마이크 장치를 선택하세요!</translation>
    </message>
    <message>
        <source>无法启动麦克风录制进程（FFmpeg pulse）。
请检查设备名称是否可被 FFmpeg 识别。</source>
        <translation>마이크 녹음 프로세스(FFmpeg pulse)를 시작할 수 없습니다.
장치 이름을 FFmpeg가 인식할 수 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>录制中...</source>
        <translation>녹음 중...</translation>
    </message>
    <message>
        <source>合成中...</source>
        <translation>합성 중...</translation>
    </message>
    <message>
        <source>录音文件未生成！</source>
        <translation>녹음 파일이 생성되지 않았습니다!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>保存配音视频</source>
        <translation>더빙 동영상 저장</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>正在合成音频与视频...</source>
        <translation>오디오와 동영상 합성 중...</translation>
    </message>
    <message>
        <source>合成配音</source>
        <translation>더빙 합성</translation>
    </message>
    <message>
        <source>合成失败</source>
        <translation>합성 실패</translation>
    </message>
    <message>
        <source>音频合成失败！
退出码: %1

错误信息:
%2</source>
        <translation>오디오 합성 실패!
종료 코드: %1

오류 정보:
%2</translation>
    </message>
    <message>
        <source>配音完成 ✓</source>
        <translation>더빙 완료 ✓</translation>
    </message>
    <message>
        <source>配音完成</source>
        <translation>더빙 완료</translation>
    </message>
    <message>
        <source>配音视频已成功保存！</source>
        <translation>더빙 동영상을 저장했습니다!</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ 자르기</translation>
    </message>
    <message>
        <source>🗜️ 压缩</source>
        <translation>🗜️ 압축</translation>
    </message>
    <message>
        <source>⚡ 变速</source>
        <translation>⚡ 속도 변경</translation>
    </message>
    <message>
        <source>🔄 格式转换</source>
        <translation>🔄 형식 변환</translation>
    </message>
    <message>
        <source>🎙️ 配音</source>
        <translation>🎙️ 더빙</translation>
    </message>
    <message>
        <source>🔪 音频切分</source>
        <translation>🔪 오디오 분할</translation>
    </message>
    <message>
        <source> 裁剪...</source>
        <translation> 자르기...</translation>
    </message>
    <message>
        <source>🎬

移动鼠标到时间轴查看视频帧 </source>
        <translation>🎬

마우스를 타임라인으로 옮기면 동영상 프레임을 볼 수 있습니다 </translation>
    </message>
    <message>
        <source>播放器错误</source>
        <translation>플레이어 오류</translation>
    </message>
    <message>
        <source>播放器错误: %1
%2</source>
        <translation>플레이어 오류: %1
%2</translation>
    </message>
    <message>
        <source>当前时间: 00:00.0</source>
        <translation>현재 시간: 00:00.0</translation>
    </message>
    <message>
        <source>✂️ 删除中间段</source>
        <translation>✂️ 중간 구간 삭제</translation>
    </message>
    <message>
        <source>➕ 添加</source>
        <translation>➕ 추가</translation>
    </message>
    <message>
        <source>➖ 移除</source>
        <translation>➖ 제거</translation>
    </message>
    <message>
        <source>🗑️ 清空</source>
        <translation>🗑️ 모두 지우기</translation>
    </message>
    <message>
        <source> 播放选区</source>
        <translation> 구간 재생</translation>
    </message>
    <message>
        <source> 导出裁剪视频</source>
        <translation> 내보내기</translation>
    </message>
    <message>
        <source>压缩设置</source>
        <translation>압축 설정</translation>
    </message>
    <message>
        <source>高质量 (CRF 23, 体积约压缩30%)</source>
        <translation>고품질 (CRF 23, 용량 약 30% 감소)</translation>
    </message>
    <message>
        <source>均衡质量 (CRF 28, 体积约压缩50%)</source>
        <translation>균형 품질 (CRF 28, 용량 약 50% 감소)</translation>
    </message>
    <message>
        <source>高压缩 (CRF 32, 体积约压缩70%)</source>
        <translation>고압축 (CRF 32, 용량 약 70% 감소)</translation>
    </message>
    <message>
        <source>压缩质量:</source>
        <translation>압축 품질:</translation>
    </message>
    <message>
        <source>保持原分辨率</source>
        <translation>원본 해상도 유지</translation>
    </message>
    <message>
        <source>输出分辨率:</source>
        <translation>출력 해상도:</translation>
    </message>
    <message>
        <source>MP4 (推荐)</source>
        <translation>MP4 (추천)</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source> 导出压缩视频</source>
        <translation> 내보내기</translation>
    </message>
    <message>
        <source>变速设置</source>
        <translation>속도 변경 설정</translation>
    </message>
    <message>
        <source>🐌 0.5倍速（慢速）</source>
        <translation>🐌 0.5배속(느리게)</translation>
    </message>
    <message>
        <source>🐢 0.75倍速</source>
        <translation>🐢 0.75배속</translation>
    </message>
    <message>
        <source>▶️ 1.0倍速（正常）</source>
        <translation>▶️ 1.0배속(보통)</translation>
    </message>
    <message>
        <source>🐇 1.5倍速</source>
        <translation>🐇 1.5배속</translation>
    </message>
    <message>
        <source>🚀 2.0倍速（快速）</source>
        <translation>🚀 2.0배속(빠르게)</translation>
    </message>
    <message>
        <source>⚡ 3.0倍速（极速）</source>
        <translation>⚡ 3.0배속(매우 빠르게)</translation>
    </message>
    <message>
        <source>播放速度:</source>
        <translation>재생 속도:</translation>
    </message>
    <message>
        <source>💡 提示：
• 0.5倍速：视频/GIF时长变为原来的2倍（慢动作）
• 2.0倍速：视频/GIF时长变为原来的0.5倍（快进）
• 3.0倍速：视频/GIF时长变为原来的1/3（极速快进）
• 视频音频音调会保持不变
• 支持 MP4/AVI/MOV/GIF 等格式</source>
        <translation>💡 팁:
• 0.5배속: 동영상/GIF 길이가 원래의 2배(슬로 모션)
• 2.0배속: 동영상/GIF 길이가 원래의 0.5배(빨리 감기)
• 3.0배속: 동영상/GIF 길이가 원래의 1/3(초고속 빨리 감기)
• 동영상 오디오의 음높이는 유지됩니다
• MP4/AVI/MOV/GIF 등 형식 지원</translation>
    </message>
    <message>
        <source> 导出变速视频</source>
        <translation> 내보내기</translation>
    </message>
    <message>
        <source>🎬 目标格式</source>
        <translation>🎬 대상 형식</translation>
    </message>
    <message>
        <source>📹 MP4 (H.264)</source>
        <translation>📹 MP4 (H.264)</translation>
    </message>
    <message>
        <source>🎞️ AVI (无损)</source>
        <translation>🎞️ AVI (무손실)</translation>
    </message>
    <message>
        <source>🎬 MOV (QuickTime)</source>
        <translation>🎬 MOV (QuickTime)</translation>
    </message>
    <message>
        <source>🎨 GIF 动图</source>
        <translation>🎨 GIF 애니메이션</translation>
    </message>
    <message>
        <source>🎥 WebM (Web)</source>
        <translation>🎥 WebM (Web)</translation>
    </message>
    <message>
        <source>🎵 MP3 (通用)</source>
        <translation>🎵 MP3 (범용)</translation>
    </message>
    <message>
        <source>🎼 WAV (无损)</source>
        <translation>🎼 WAV (무손실)</translation>
    </message>
    <message>
        <source>🎧 FLAC (无损压缩)</source>
        <translation>🎧 FLAC (무손실 압축)</translation>
    </message>
    <message>
        <source>🔊 AAC (高质量)</source>
        <translation>🔊 AAC (고음질)</translation>
    </message>
    <message>
        <source>🎶 OGG (开源)</source>
        <translation>🎶 OGG (오픈 소스)</translation>
    </message>
    <message>
        <source>转换为:</source>
        <translation>변환 형식:</translation>
    </message>
    <message>
        <source>🎨 GIF 设置</source>
        <translation>🎨 GIF 설정</translation>
    </message>
    <message>
        <source>10 FPS (小文件)</source>
        <translation>10 FPS (작은 파일)</translation>
    </message>
    <message>
        <source>15 FPS (推荐)</source>
        <translation>15 FPS (추천)</translation>
    </message>
    <message>
        <source>20 FPS (流畅)</source>
        <translation>20 FPS (부드러움)</translation>
    </message>
    <message>
        <source>30 FPS (高质量)</source>
        <translation>30 FPS (고품질)</translation>
    </message>
    <message>
        <source>帧率:</source>
        <translation>프레임 속도:</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>원본 크기</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>💡 提示：转换为 MP4 格式兼容性最好，GIF 适合制作动图分享。</source>
        <translation>💡 팁: MP4 형식으로 변환하면 호환성이 가장 좋고, GIF는 움짤 공유에 적합합니다.</translation>
    </message>
    <message>
        <source> 导出转换文件</source>
        <translation> 내보내기</translation>
    </message>
    <message>
        <source>✂️ 切分设置</source>
        <translation>✂️ 분할 설정</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>사용자 지정...</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>每段时长:</source>
        <translation>구간당 길이:</translation>
    </message>
    <message>
        <source>保持原格式</source>
        <translation>원래 형식 유지</translation>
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
        <translation>💡 팁:
• 오디오를 일정한 길이로 여러 개의 작은 파일로 나눕니다
• 마지막 구간은 지정한 길이보다 짧을 수 있습니다
• 파일은 원래 폴더 안의 하위 폴더에 저장됩니다
• MP3/WAV/FLAC/AAC/OGG/M4A 등 형식 지원</translation>
    </message>
    <message>
        <source> 开始切分</source>
        <translation> 분할 시작</translation>
    </message>
    <message>
        <source>📹 视频预览</source>
        <translation>📹 동영상 미리 보기</translation>
    </message>
    <message>
        <source>⚙️ 配音设置</source>
        <translation>⚙️ 더빙 설정</translation>
    </message>
    <message>
        <source>🎤 录音设备:</source>
        <translation>🎤 마이크:</translation>
    </message>
    <message>
        <source>🔊 监控:</source>
        <translation>🔊 모니터링:</translation>
    </message>
    <message>
        <source>⚙️ 模式:</source>
        <translation>⚙️ 모드:</translation>
    </message>
    <message>
        <source>替换原声</source>
        <translation>원본 소리 바꾸기</translation>
    </message>
    <message>
        <source>只保留新录音，删除视频原有声音</source>
        <translation>새 녹음만 남기고 동영상의 원래 소리를 삭제합니다</translation>
    </message>
    <message>
        <source>混合原声</source>
        <translation>원본 소리와 믹스</translation>
    </message>
    <message>
        <source>保留原声 + 新录音混合</source>
        <translation>원본 소리 + 새 녹음을 섞습니다</translation>
    </message>
    <message>
        <source>📊 音量:</source>
        <translation>📊 음량:</translation>
    </message>
    <message>
        <source>原声</source>
        <translation>원본 소리</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>🔇 选项:</source>
        <translation>🔇 옵션:</translation>
    </message>
    <message>
        <source>配音时静音播放（防回音）</source>
        <translation>더빙 중 음소거 재생(에코 방지)</translation>
    </message>
    <message>
        <source>勾选后配音时视频静音播放，避免麦克风录到扬声器声音导致回音</source>
        <translation>선택하면 더빙 중 동영상을 음소거로 재생해 스피커 소리가 마이크에 녹음되어 생기는 에코를 막습니다</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; 就绪</source>
        <translation>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; 준비됨</translation>
    </message>
    <message>
        <source> 停止</source>
        <translation> 중지</translation>
    </message>
    <message>
        <source> 开始配音</source>
        <translation> 더빙 시작</translation>
    </message>
    <message>
        <source>视频从头播放，同时录制麦克风
播放结束自动合成，或点击[停止]提前结束</source>
        <translation>동영상을 처음부터 재생하면서 마이크로 녹음합니다
재생이 끝나면 자동으로 합성하며, [중지]를 누르면 일찍 끝낼 수 있습니다</translation>
    </message>
    <message>
        <source>输出文件不能是正在编辑的源文件，请另选文件名。</source>
        <translation>출력 파일은 편집 중인 원본 파일일 수 없습니다. 다른 파일 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>所选范围太短，至少 0.5 秒</source>
        <translation>선택 범위가 너무 짧습니다. 최소 0.5초</translation>
    </message>
    <message>
        <source> 停止播放</source>
        <translation> 재생 중지</translation>
    </message>
    <message>
        <source>✂️ 编辑视频</source>
        <translation>✂️ 동영상 편집</translation>
    </message>
    <message>
        <source>提取失败</source>
        <translation>추출 실패</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>불러오기 실패</translation>
    </message>
    <message>
        <source>未生成</source>
        <translation>생성 안 됨</translation>
    </message>
    <message>
        <source>当前是正常速度（1.0倍速），无需变速处理</source>
        <translation>현재 정상 속도(1.0배속)이므로 속도 변경이 필요 없습니다</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>保存变速GIF</source>
        <translation>속도 변경 GIF 저장</translation>
    </message>
    <message>
        <source>GIF动图</source>
        <translation>GIF 애니메이션</translation>
    </message>
    <message>
        <source>保存变速视频</source>
        <translation>속도 변경 동영상 저장</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2...</source>
        <translation>%1배속으로 %2 처리 중...</translation>
    </message>
    <message>
        <source>变速处理</source>
        <translation>속도 변경</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2... %3%
已处理: %4 / %5</source>
        <translation>%1배속으로 %2 처리 중... %3%
처리됨: %4 / %5</translation>
    </message>
    <message>
        <source>变速处理失败</source>
        <translation>속도 변경 실패</translation>
    </message>
    <message>
        <source>✅ %1变速完成！

原始时长: %2
新时长: %3
播放速度: %4倍
文件大小: %5 MB</source>
        <translation>✅ %1 속도 변경 완료!

원래 길이: %2
새 길이: %3
재생 속도: %4배
파일 크기: %5 MB</translation>
    </message>
    <message>
        <source>⚠️ 无法计算：请先加载音频文件</source>
        <translation>⚠️ 계산할 수 없음: 먼저 오디오 파일을 불러오세요</translation>
    </message>
    <message>
        <source>📊 预览信息：
• 音频总时长：%1
• 每段时长：%2 秒
• 将生成：%3 个文件
• 文件名：%4_001.%5 ~ %4_%6.%5
• 最后片段：%7 秒</source>
        <translation>📊 미리 보기 정보:
• 오디오 전체 길이: %1
• 구간당 길이: %2초
• 생성될 파일: %3개
• 파일 이름: %4_001.%5 ~ %4_%6.%5
• 마지막 구간: %7초</translation>
    </message>
    <message>
        <source>无法获取音频时长，请检查文件是否有效！</source>
        <translation>오디오 길이를 가져올 수 없습니다. 파일이 유효한지 확인하세요!</translation>
    </message>
    <message>
        <source>正在切分音频...
将生成 %1 个文件</source>
        <translation>오디오 분할 중...
파일 %1개를 생성합니다</translation>
    </message>
    <message>
        <source>音频切分</source>
        <translation>오디오 분할</translation>
    </message>
    <message>
        <source>切分失败</source>
        <translation>분할 실패</translation>
    </message>
    <message>
        <source>音频切分失败！

可能原因：
1. 音频格式不支持
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>오디오 분할 실패!

가능한 원인:
1. 지원되지 않는 오디오 형식
2. 파일이 손상됨
3. 디스크 공간 부족</translation>
    </message>
    <message>
        <source>切分完成</source>
        <translation>분할 완료</translation>
    </message>
    <message>
        <source>🎉 音频切分完成！</source>
        <translation>🎉 오디오 분할 완료!</translation>
    </message>
    <message>
        <source>已生成 %1 个文件
保存位置：%2</source>
        <translation>파일 %1개를 생성했습니다
저장 위치: %2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>裁剪后的视频太短（至少需要0.5秒）</source>
        <translation>자른 동영상이 너무 짧습니다(최소 0.5초 필요)</translation>
    </message>
    <message>
        <source>保存为...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>保存超时</source>
        <translation>저장 시간 초과</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>删除段覆盖了整个视频！没有内容可以保留。</source>
        <translation>삭제 구간이 동영상 전체를 덮고 있습니다! 남길 내용이 없습니다.</translation>
    </message>
    <message>
        <source>保留的视频太短（至少需要0.5秒）</source>
        <translation>남는 동영상이 너무 짧습니다(최소 0.5초 필요)</translation>
    </message>
    <message>
        <source>正在裁剪视频... %1%</source>
        <translation>동영상 자르는 중... %1%</translation>
    </message>
    <message>
        <source>正在提取视频片段...</source>
        <translation>동영상 구간 추출 중...</translation>
    </message>
    <message>
        <source>正在提取片段 %1/%2...</source>
        <translation>구간 %1/%2 추출 중...</translation>
    </message>
    <message>
        <source>提取片段 %1 失败</source>
        <translation>구간 %1 추출 실패</translation>
    </message>
    <message>
        <source>正在合并片段...</source>
        <translation>구간 병합 중...</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>임시 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>合并视频失败</source>
        <translation>동영상 병합 실패</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>저장 완료</translation>
    </message>
    <message>
        <source>✅ 已保存裁剪</source>
        <translation>✅ 자르기 저장됨</translation>
    </message>
    <message>
        <source>无效范围</source>
        <translation>잘못된 범위</translation>
    </message>
    <message>
        <source>开始时间必须小于结束时间！
请在时间轴上选择要删除的片段。</source>
        <translation>시작 시간은 종료 시간보다 빨라야 합니다!
타임라인에서 삭제할 구간을 선택하세요.</translation>
    </message>
    <message>
        <source>范围太小</source>
        <translation>범위가 너무 작음</translation>
    </message>
    <message>
        <source>删除片段至少需要 0.1 秒！</source>
        <translation>삭제 구간은 최소 0.1초여야 합니다!</translation>
    </message>
    <message>
        <source>范围重叠</source>
        <translation>범위 겹침</translation>
    </message>
    <message>
        <source>新的删除片段与已有片段重叠！
请选择不重叠的时间范围。</source>
        <translation>새 삭제 구간이 기존 구간과 겹칩니다!
겹치지 않는 시간 범위를 선택하세요.</translation>
    </message>
    <message>
        <source>删除 %1 - %2 (时长: %3)</source>
        <translation>%1 - %2 삭제 (길이: %3)</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>모두 지우기 확인</translation>
    </message>
    <message>
        <source>确定要清空所有删除片段吗？</source>
        <translation>모든 삭제 구간을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>미리 보기 실패</translation>
    </message>
    <message>
        <source>无法生成该段预览片段</source>
        <translation>이 구간의 미리 보기를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>当前时间: </source>
        <translation>현재 시간: </translation>
    </message>
</context>
</TS>
