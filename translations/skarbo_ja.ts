<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>AIDialogWindow</name>
    <message>
        <source>AI 对话</source>
        <translation>AI チャット</translation>
    </message>
    <message>
        <source>🤖 选择AI模型:</source>
        <translation>🤖 AI モデルを選択:</translation>
    </message>
    <message>
        <source>选择要使用的AI模型</source>
        <translation>使用する AI モデルを選択</translation>
    </message>
    <message>
        <source>🗑️ 新对话</source>
        <translation>🗑️ 新しいチャット</translation>
    </message>
    <message>
        <source>清除对话历史，开始新的对话</source>
        <translation>チャット履歴を消去して新しいチャットを始めます</translation>
    </message>
    <message>
        <source>截图后，输入问题开始对话...</source>
        <translation>スクリーンショットを撮ってから質問を入力してチャットを始めます...</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>📋 模板:</source>
        <translation>📋 テンプレート:</translation>
    </message>
    <message>
        <source>请输入您的问题...
Enter 发送，Shift+Enter 换行</source>
        <translation>質問を入力してください...
Enter で送信、Shift+Enter で改行</translation>
    </message>
    <message>
        <source>📤 发送</source>
        <translation>📤 送信</translation>
    </message>
    <message>
        <source>⏹ 停止</source>
        <translation>⏹ 停止</translation>
    </message>
    <message>
        <source>🔄 清空</source>
        <translation>🔄 クリア</translation>
    </message>
    <message>
        <source>💡 深度思考</source>
        <translation>💡 深い思考</translation>
    </message>
    <message>
        <source>开启后AI会先进行推理思考再回答，适合复杂问题（会消耗更多时间和Token）</source>
        <translation>オンにすると AI は推論してから回答します。複雑な質問に適しています（時間と Token を多く消費します）</translation>
    </message>
    <message>
        <source>Skarbo AI - 视觉模型</source>
        <translation>Skarbo AI - ビジョンモデル</translation>
    </message>
    <message>
        <source>Skarbo AI（支持图片识别）</source>
        <translation>Skarbo AI（画像認識対応）</translation>
    </message>
    <message>
        <source>Skarbo AI - 语言模型</source>
        <translation>Skarbo AI - 言語モデル</translation>
    </message>
    <message>
        <source>Skarbo AI（仅文本，自动识别文字）</source>
        <translation>Skarbo AI（テキストのみ、文字を自動認識）</translation>
    </message>
    <message>
        <source>⚠️ 请配置支持图片识别的AI模型</source>
        <translation>⚠️ 画像認識に対応した AI モデルを設定してください</translation>
    </message>
    <message>
        <source>📷 当前截图：</source>
        <translation>📷 現在のスクリーンショット：</translation>
    </message>
    <message>
        <source>输入问题后发送，开始与 AI 对话</source>
        <translation>質問を入力して送信すると AI とのチャットが始まります</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>请输入问题！</source>
        <translation>質問を入力してください！</translation>
    </message>
    <message>
        <source>正在处理中，请稍候...</source>
        <translation>処理中です。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>对话已被其他 AI 请求中断，请重新发送</source>
        <translation>チャットは別の AI リクエストにより中断されました。もう一度送信してください</translation>
    </message>
    <message>
        <source>⏹ 已停止生成（内容未保存到对话历史）</source>
        <translation>⏹ 生成を停止しました（内容はチャット履歴に保存されていません）</translation>
    </message>
    <message>
        <source>没有内容可复制</source>
        <translation>コピーする内容がありません</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 選択内容をコピー</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 すべてコピー</translation>
    </message>
    <message>
        <source>请求速率超限</source>
        <translation>リクエスト数の上限を超えました</translation>
    </message>
    <message>
        <source>请稍后再试</source>
        <translation>しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>API 配额已用完</source>
        <translation>API の利用枠を使い切りました</translation>
    </message>
    <message>
        <source>请检查账户余额或升级套餐</source>
        <translation>アカウント残高を確認するか、プランをアップグレードしてください</translation>
    </message>
    <message>
        <source>API Key 无效</source>
        <translation>API Key が無効です</translation>
    </message>
    <message>
        <source>请检查 API Key 是否正确</source>
        <translation>API Key が正しいか確認してください</translation>
    </message>
    <message>
        <source>API 认证失败</source>
        <translation>API 認証に失敗しました</translation>
    </message>
    <message>
        <source>API 返回了错误</source>
        <translation>API がエラーを返しました</translation>
    </message>
    <message>
        <source>请检查配置或稍后再试</source>
        <translation>設定を確認するか、しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>API 访问被拒绝</source>
        <translation>API へのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>请检查 API Key 权限或账户配额</source>
        <translation>API Key の権限またはアカウントの利用枠を確認してください</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>リクエストが多すぎます</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用</source>
        <translation>AI サービスは一時的に利用できません</translation>
    </message>
    <message>
        <source>服务器出现问题，请稍后再试</source>
        <translation>サーバーで問題が発生しました。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>接続が拒否されました</translation>
    </message>
    <message>
        <source>请检查网络或 API 地址是否正确</source>
        <translation>ネットワークまたは API アドレスが正しいか確認してください</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>サーバーが接続を閉じました</translation>
    </message>
    <message>
        <source>找不到服务器</source>
        <translation>サーバーが見つかりません</translation>
    </message>
    <message>
        <source>请检查 Base URL 是否正确</source>
        <translation>Base URL が正しいか確認してください</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
    <message>
        <source>请检查网络连接</source>
        <translation>ネットワーク接続を確認してください</translation>
    </message>
    <message>
        <source>SSL 连接失败</source>
        <translation>SSL 接続に失敗しました</translation>
    </message>
    <message>
        <source>请检查网络环境或证书</source>
        <translation>ネットワーク環境または証明書を確認してください</translation>
    </message>
    <message>
        <source>服务器返回错误 (HTTP %1)</source>
        <translation>サーバーがエラーを返しました (HTTP %1)</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>ネットワーク接続に失敗しました</translation>
    </message>
    <message>
        <source>AI 没有返回内容</source>
        <translation>AI から内容が返されませんでした</translation>
    </message>
    <message>
        <source>请检查模型配置或稍后再试</source>
        <translation>モデルの設定を確認するか、しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>选择常用提示词模板...</source>
        <translation>よく使うプロンプトテンプレートを選択...</translation>
    </message>
    <message>
        <source>请先输入内容再保存为模板</source>
        <translation>テンプレートとして保存する前に内容を入力してください</translation>
    </message>
    <message>
        <source>暂无已保存的模板</source>
        <translation>保存されたテンプレートはありません</translation>
    </message>
    <message>
        <source>管理提示词模板</source>
        <translation>プロンプトテンプレートの管理</translation>
    </message>
    <message>
        <source>📋 共有 %1 个模板（勾选要删除的项）：</source>
        <translation>📋 テンプレートは全 %1 件（削除する項目にチェック）：</translation>
    </message>
    <message>
        <source>✓ 全选</source>
        <translation>✓ 全選択</translation>
    </message>
    <message>
        <source>⇄ 反选</source>
        <translation>⇄ 選択を反転</translation>
    </message>
    <message>
        <source>🗑️ 删除选中</source>
        <translation>🗑️ 選択項目を削除</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>请先勾选要删除的模板</source>
        <translation>削除するテンプレートにチェックを入れてください</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>确定要删除 %1 个模板吗？</source>
        <translation>%1 件のテンプレートを削除しますか？</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>サーバーの応答を読み取れません</translation>
    </message>
    <message>
        <source>请检查 Base URL 或稍后再试</source>
        <translation>Base URL を確認するか、後でもう一度お試しください</translation>
    </message>
</context>
<context>
    <name>AIServiceRefusal</name>
    <message>
        <source>翻译功能需要 AI 服务。</source>
        <translation>翻訳機能には AI サービスが必要です。</translation>
    </message>
    <message>
        <source>智能解读功能需要 AI 服务。</source>
        <translation>スマート解説機能には AI サービスが必要です。</translation>
    </message>
    <message>
        <source>表格识别功能需要 AI 服务。</source>
        <translation>表認識機能には AI サービスが必要です。</translation>
    </message>
    <message>
        <source>AI 对话功能需要支持图片识别的 AI 服务。</source>
        <translation>AI チャットには画像を認識できる AI サービスが必要です。</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能需要 Skarbo AI 服务，此版本没有配置该服务的地址，无法使用。</source>
        <translation>LaTeX 数式認識機能には Skarbo AI サービスが必要ですが、このビルドにはそのアドレスが設定されていないため使えません。</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能仅支持 Skarbo AI 服务。</source>
        <translation>LaTeX 数式認識機能は Skarbo AI サービスでのみ使えます。</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>「AI サービス設定」で「Skarbo AI」にチェックを入れるか、「カスタム AI サービス」にチェックを入れてご自身の大規模言語モデルサービス（OpenAI 互換の Base URL と API Key）を追加してください。</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>「AI サービス設定」で「カスタム AI サービス」にチェックを入れ、ご自身の大規模言語モデルサービス（OpenAI 互換の Base URL と API Key）を追加してください。</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>「AI サービス設定」で「Skarbo AI」にチェックを入れるか、「カスタム AI サービス」にチェックを入れて画像を認識できる大規模言語モデルサービス（OpenAI 互換の Base URL と API Key）を追加してください。</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>「AI サービス設定」で「カスタム AI サービス」にチェックを入れ、画像を認識できる大規模言語モデルサービス（OpenAI 互換の Base URL と API Key）を追加してください。</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并启用百度表格识别（填写 API Key 和 Secret Key）。</source>
        <translation>「AI サービス設定」で「Skarbo AI」にチェックを入れるか、「カスタム AI サービス」にチェックを入れて Baidu 表認識を有効にしてください（API Key と Secret Key を入力）。</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，启用百度表格识别并填写 API Key 和 Secret Key。</source>
        <translation>「AI サービス設定」で「カスタム AI サービス」にチェックを入れ、Baidu 表認識を有効にして API Key と Secret Key を入力してください。</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」。</source>
        <translation>「AI サービス設定」で「Skarbo AI」にチェックを入れてください。</translation>
    </message>
    <message>
        <source>需要配置AI模型</source>
        <translation>AI モデルの設定が必要です</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>機能を利用できません</translation>
    </message>
    <message>
        <source>翻译服务不可用</source>
        <translation>翻訳サービスを利用できません</translation>
    </message>
    <message>
        <source>没有配置可用的翻译服务！</source>
        <translation>利用できる翻訳サービスが設定されていません！</translation>
    </message>
    <message>
        <source>服务未配置</source>
        <translation>サービス未設定</translation>
    </message>
    <message>
        <source>表格识别服务未配置或未启用。</source>
        <translation>表認識サービスが設定されていないか、有効になっていません。</translation>
    </message>
    <message>
        <source>AI服务不可用</source>
        <translation>AI サービスを利用できません</translation>
    </message>
    <message>
        <source>没有配置可用的AI服务！</source>
        <translation>利用できる AI サービスが設定されていません！</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR を利用できません</translation>
    </message>
    <message>
        <source>请先在 AI 服务设置中启用 OCR 服务</source>
        <translation>先に AI サービス設定で OCR サービスを有効にしてください</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR 機能を利用できません</translation>
    </message>
    <message>
        <source>翻译功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>翻訳機能には、まずスクリーンショットの文字を認識する必要があります
先に OCR モデルをダウンロードするか、クラウドサービスを設定してください。</translation>
    </message>
    <message>
        <source>智能解读功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>スマート解説機能には、まずスクリーンショットの文字を認識する必要があります
先に OCR モデルをダウンロードするか、クラウドサービスを設定してください。</translation>
    </message>
    <message>
        <source>打开 AI 服务配置</source>
        <translation>AI サービス設定を開く</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsDialog</name>
    <message>
        <source>使用说明</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>AI 服务配置</source>
        <translation>AI サービス設定</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>翻訳設定</translation>
    </message>
    <message>
        <source>目标语言:</source>
        <translation>翻訳先の言語:</translation>
    </message>
    <message>
        <source>风格:</source>
        <translation>スタイル:</translation>
    </message>
    <message>
        <source>保持格式</source>
        <translation>書式を保持</translation>
    </message>
    <message>
        <source>尽可能保留原文的换行、段落和排版格式</source>
        <translation>原文の改行、段落、レイアウトをできるだけ保持します</translation>
    </message>
    <message>
        <source>翻译模式:</source>
        <translation>翻訳モード:</translation>
    </message>
    <message>
        <source>AI 服务来源</source>
        <translation>AI サービスの提供元</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>複数選択可、優先順位は固定：カスタム &gt; Skarbo &gt; ローカル</translation>
    </message>
    <message>
        <source>🌐 Skarbo AI</source>
        <translation>🌐 Skarbo AI</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>← 无需配置，即开即用</source>
        <translation>← 設定不要ですぐに使えます</translation>
    </message>
    <message>
        <source>⚙️ 自定义 AI 服务</source>
        <translation>⚙️ カスタム AI サービス</translation>
    </message>
    <message>
        <source>← 使用您自己的 API Key</source>
        <translation>← 自分の API Key を使用</translation>
    </message>
    <message>
        <source>💻 只使用本地服务</source>
        <translation>💻 ローカルサービスのみ使用</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>← 仅本地OCR，无需联网</source>
        <translation>← ローカル OCR のみ、ネットワーク不要</translation>
    </message>
    <message>
        <source>配置您自己的 AI 服务账户。大模型服务可以自由添加和删除，特定服务（如百度 OCR）为固定配置。</source>
        <translation>自分の AI サービスアカウントを設定します。大規模モデルサービスは自由に追加・削除でき、特定サービス（百度 OCR など）は固定の設定です。</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>大規模言語モデル</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ サービス追加</translation>
    </message>
    <message>
        <source>暂无配置，点击「+ 添加服务」添加您的大模型服务</source>
        <translation>設定がありません。「+ サービス追加」をクリックして大規模モデルサービスを追加してください</translation>
    </message>
    <message>
        <source>特定服务</source>
        <translation>特定サービス</translation>
    </message>
    <message>
        <source>以下服务为特定能力服务，配置项固定不可增删。</source>
        <translation>以下は特定機能のサービスで、設定項目は固定のため追加・削除できません。</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Baidu OCR サービスを有効にする</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Baidu 表認識</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Baidu 表認識サービスを有効にする</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>表認識 URL：</translation>
    </message>
    <message>
        <source>Skarbo AI 云服务</source>
        <translation>Skarbo AI クラウドサービス</translation>
    </message>
    <message>
        <source>无需配置，开箱即用的 AI 能力</source>
        <translation>設定不要ですぐに使える AI 機能</translation>
    </message>
    <message>
        <source>本地离线服务</source>
        <translation>ローカルオフラインサービス</translation>
    </message>
    <message>
        <source>完全离线运行，无需网络连接</source>
        <translation>完全にオフラインで動作し、ネットワーク接続は不要です</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>确定要删除服务「%1」吗？</source>
        <translation>サービス「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>加载配置失败</source>
        <translation>設定の読み込みに失敗しました</translation>
    </message>
    <message>
        <source>配置错误</source>
        <translation>設定エラー</translation>
    </message>
    <message>
        <source>百度 OCR 已启用但 API Key 或 Secret Key 为空！</source>
        <translation>Baidu OCR が有効ですが、API Key または Secret Key が空です！</translation>
    </message>
    <message>
        <source>百度表格识别已启用但 API Key 或 Secret Key 为空！</source>
        <translation>Baidu 表認識が有効ですが、API Key または Secret Key が空です！</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>加载配置时发生错误：%1
将使用默认配置。</source>
        <translation>設定の読み込み中にエラーが発生しました：%1
既定の設定を使用します。</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 API Key 为空！</source>
        <translation>サービス「%1」は有効ですが、API Key が空です！</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 Base URL 为空！</source>
        <translation>サービス「%1」は有効ですが、Base URL が空です！</translation>
    </message>
    <message>
        <source>保存配置时发生错误：%1</source>
        <translation>設定の保存中にエラーが発生しました：%1</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsWidget</name>
    <message>
        <source>AI 服务来源</source>
        <translation>AI サービスの提供元</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>複数選択可、優先順位は固定：カスタム &gt; Skarbo &gt; ローカル</translation>
    </message>
    <message>
        <source>自定义 AI 服务（使用自己的 API Key）</source>
        <translation>カスタム AI サービス（自分の API Key を使用）</translation>
    </message>
    <message>
        <source>配置自己的大语言模型和特定服务，优先级最高</source>
        <translation>自分の大規模言語モデルと特定サービスを設定します。優先順位は最も高くなります</translation>
    </message>
    <message>
        <source>Skarbo AI（推荐，开箱即用）</source>
        <translation>Skarbo AI（おすすめ、すぐに使えます）</translation>
    </message>
    <message>
        <source>云端AI服务，功能完整，无需配置</source>
        <translation>クラウド AI サービス。機能が充実し、設定不要です</translation>
    </message>
    <message>
        <source>仅本地服务（离线，仅支持OCR）</source>
        <translation>ローカルサービスのみ（オフライン、OCR のみ対応）</translation>
    </message>
    <message>
        <source>无需联网，仅使用本地OCR功能，优先级最低</source>
        <translation>ネットワーク不要でローカル OCR 機能のみを使用します。優先順位は最も低くなります</translation>
    </message>
    <message>
        <source>OCR 配置</source>
        <translation>OCR 設定</translation>
    </message>
    <message>
        <source>显示识别结果窗口（默认）</source>
        <translation>認識結果ウィンドウを表示（既定）</translation>
    </message>
    <message>
        <source>OCR 完成后弹出结果窗口，可查看、编辑和复制</source>
        <translation>OCR 完了後に結果ウィンドウを表示し、確認・編集・コピーができます</translation>
    </message>
    <message>
        <source>不显示窗口，自动复制到剪贴板</source>
        <translation>ウィンドウを表示せず、クリップボードに自動コピー</translation>
    </message>
    <message>
        <source>OCR 完成后直接将识别文本复制到剪贴板，不弹出窗口</source>
        <translation>OCR 完了後、認識したテキストをウィンドウを表示せずにクリップボードへコピーします</translation>
    </message>
    <message>
        <source>OCR结果窗口默认置顶</source>
        <translation>OCR 結果ウィンドウを既定で最前面に固定</translation>
    </message>
    <message>
        <source>勾选后，新打开的OCR识别结果窗口将自动置顶显示，方便摘抄内容</source>
        <translation>オンにすると、新しく開いた OCR 結果ウィンドウが自動的に最前面に固定され、内容を書き写しやすくなります</translation>
    </message>
    <message>
        <source>💡 置顶后窗口将保持在最前，不会被其他窗口遮挡。每个窗口仍可单独取消置顶。</source>
        <translation>💡 最前面に固定したウィンドウは常に手前に表示され、他のウィンドウに隠れません。ウィンドウごとに固定を解除することもできます。</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>翻訳設定</translation>
    </message>
    <message>
        <source>目标语言：</source>
        <translation>翻訳先の言語：</translation>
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
        <translation>翻訳スタイル：</translation>
    </message>
    <message>
        <source>翻译模式：</source>
        <translation>翻訳モード：</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>大規模言語モデル</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ サービス追加</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Baidu OCR サービスを有効にする</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Baidu 表認識</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Baidu 表認識サービスを有効にする</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>表認識 URL：</translation>
    </message>
</context>
<context>
    <name>AISettingsParts</name>
    <message>
        <source>请输入百度 API Key</source>
        <translation>Baidu API Key を入力してください</translation>
    </message>
    <message>
        <source>请输入百度 Secret Key</source>
        <translation>Baidu Secret Key を入力してください</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>接続テスト</translation>
    </message>
    <message>
        <source>抹除原文背景</source>
        <translation>原文の背景を消す</translation>
    </message>
    <message>
        <source>在叠加译文前，用背景色填充原文区域</source>
        <translation>訳文を重ねる前に、原文の領域を背景色で塗りつぶします</translation>
    </message>
    <message>
        <source>译文偏移:</source>
        <translation>訳文のオフセット:</translation>
    </message>
    <message>
        <source>所有译文整体向下偏移的像素数</source>
        <translation>すべての訳文をまとめて下へずらすピクセル数</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>直訳</translation>
    </message>
    <message>
        <source>逐字逐句翻译，保持原文结构</source>
        <translation>一語一句を訳し、原文の構造を保ちます</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>意訳</translation>
    </message>
    <message>
        <source>根据语境灵活翻译，更符合目标语言习惯（推荐）</source>
        <translation>文脈に応じて柔軟に訳し、翻訳先の言語により自然にします（おすすめ）</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>ローカライズ</translation>
    </message>
    <message>
        <source>文化适配翻译，转换习语和文化特定表达</source>
        <translation>文化に合わせた翻訳で、慣用句や文化特有の表現を置き換えます</translation>
    </message>
    <message>
        <source>文本翻译</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>译文显示在文本面板中，通顺自然</source>
        <translation>訳文をテキストパネルに自然な文章で表示します</translation>
    </message>
    <message>
        <source>图片翻译</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>译文直接叠加到原图上，方便对照</source>
        <translation>訳文を元の画像に直接重ねて表示し、見比べやすくします</translation>
    </message>
    <message>
        <source>此版本未配置 Skarbo AI 服务地址，不可用</source>
        <translation>このビルドには Skarbo AI サービスのアドレスが設定されていないため利用できません</translation>
    </message>
</context>
<context>
    <name>BaiduOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>画像が大きすぎます。より小さい範囲を選択してください</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>スクリーンショットのデータが無効です。もう一度撮影してからお試しください</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>応答が有効な JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>响应中没有 words_result 字段</source>
        <translation>応答に words_result フィールドがありません</translation>
    </message>
</context>
<context>
    <name>BaiduServiceBase</name>
    <message>
        <source>已开始新的识别，此请求已取消</source>
        <translation>新しい認識が開始されたため、このリクエストは取り消されました</translation>
    </message>
</context>
<context>
    <name>BaiduTableOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>画像が大きすぎます。より小さい範囲を選択してください</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>スクリーンショットのデータが無効です。もう一度撮影してからお試しください</translation>
    </message>
</context>
<context>
    <name>ComponentDownloader</name>
    <message>
        <source>未知源</source>
        <translation>不明なソース</translation>
    </message>
    <message>
        <source>所有下载源均失败 (%1/%2)：

最后错误：%3

请检查：
1. 网络连接是否正常
2. 防火墙设置
3. 稍后重试</source>
        <translation>すべてのダウンロード元で失敗しました (%1/%2)：

最後のエラー：%3

次を確認してください：
1. ネットワーク接続が正常か
2. ファイアウォールの設定
3. しばらくしてから再試行</translation>
    </message>
    <message>
        <source>下载的文件超过 %1 MB，已停止下载</source>
        <translation>ダウンロードしたファイルが %1 MB を超えたため、ダウンロードを停止しました</translation>
    </message>
    <message>
        <source>解压文件失败：解压后的文件超过 %1 MB</source>
        <translation>ファイルの展開に失敗しました：展開後のファイルが %1 MB を超えます</translation>
    </message>
    <message>
        <source>解压文件失败：压缩包中的条目超过 %1 个</source>
        <translation>ファイルの展開に失敗しました：アーカイブの項目が %1 個を超えます</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>即将开始录制...</source>
        <translation>まもなく録画開始...</translation>
    </message>
</context>
<context>
    <name>CredentialRedirect</name>
    <message>
        <source>服务地址重定向到了其他主机，已停止请求</source>
        <translation>サービスのアドレスが別のホストにリダイレクトされたため、リクエストを中止しました</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>OCR 模型文件</source>
        <translation>OCR モデルファイル</translation>
    </message>
    <message>
        <source>视频编码组件</source>
        <translation>動画エンコードコンポーネント</translation>
    </message>
    <message>
        <source>组件</source>
        <translation>コンポーネント</translation>
    </message>
    <message>
        <source>下载组件</source>
        <translation>コンポーネントのダウンロード</translation>
    </message>
    <message>
        <source>正在下载 %1</source>
        <translation>%1 をダウンロード中</translation>
    </message>
    <message>
        <source>准备开始...</source>
        <translation>開始の準備中...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 下载并安装成功！</source>
        <translation>%1 のダウンロードとインストールが完了しました！</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>ダウンロード失敗</translation>
    </message>
    <message>
        <source>%1 下载失败：
%2

请检查网络连接后重试。</source>
        <translation>%1 のダウンロードに失敗しました：
%2

ネットワーク接続を確認してから再試行してください。</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>ダウンロードをキャンセル</translation>
    </message>
    <message>
        <source>确定要取消下载吗？</source>
        <translation>ダウンロードをキャンセルしますか？</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置经过校验的下载源。</source>
        <translation>%1 をダウンロードできません：このビルドには検証済みのダウンロード元が設定されていません。</translation>
    </message>
    <message>
        <source>

请通过系统的软件包安装 ffmpeg（含 ffprobe），或手动将 %1 放入以下文件夹：
%2</source>
        <translation>

システムのパッケージで ffmpeg（ffprobe を含む）をインストールするか、%1 を次のフォルダーに手動で置いてください：
%2</translation>
    </message>
    <message>
        <source>

请手动将 %1 放入以下文件夹：
%2</source>
        <translation>

%1 を次のフォルダーに手動で置いてください：
%2</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置下载源。</source>
        <translation>%1 をダウンロードできません：このビルドにはダウンロード元が設定されていません。</translation>
    </message>
</context>
<context>
    <name>EditableTextBox</name>
    <message>
        <source>字体: %1pt</source>
        <translation>フォント: %1pt</translation>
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
        <translation>システムトレイアイコン</translation>
    </message>
    <message>
        <source>选择图标...</source>
        <translation>アイコンを選択...</translation>
    </message>
    <message>
        <source>选择自定义的托盘图标文件（支持 .ico .png .jpg .svg 格式）</source>
        <translation>カスタムのトレイアイコンファイルを選択（.ico .png .jpg .svg 形式に対応）</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>恢复为应用程序默认图标</source>
        <translation>アプリの既定のアイコンに戻します</translation>
    </message>
    <message>
        <source>当前：默认图标</source>
        <translation>現在：既定のアイコン</translation>
    </message>
    <message>
        <source>💡 推荐使用 32×32 或 64×64 像素的 .ico 或 .png 格式图标（支持透明背景）</source>
        <translation>💡 32×32 または 64×64 ピクセルの .ico / .png 形式のアイコンがおすすめです（透明背景対応）</translation>
    </message>
    <message>
        <source>性能兼容</source>
        <translation>パフォーマンスと互換性</translation>
    </message>
    <message>
        <source>低配置模式（减少截图卡顿）</source>
        <translation>低スペックモード（スクリーンショット時のカクつきを軽減）</translation>
    </message>
    <message>
        <source>适用于低核/低性能设备，降低后台检测频率并限制并发任务。</source>
        <translation>コア数や性能が低い端末向けに、バックグラウンド検出の頻度を下げ、同時実行タスクを制限します。</translation>
    </message>
    <message>
        <source>开启后会降低后台检测频率，并在截图时减少预缓存竞争；UI元素高亮响应可能略有延迟。</source>
        <translation>オンにするとバックグラウンド検出の頻度を下げ、スクリーンショット時の事前キャッシュの競合を減らします。UI 要素のハイライトの反応がやや遅れる場合があります。</translation>
    </message>
    <message>
        <source>选择托盘图标</source>
        <translation>トレイアイコンを選択</translation>
    </message>
    <message>
        <source>图标文件 (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;所有文件 (*)</source>
        <translation>アイコンファイル (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>現在：%1</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>所选文件不是有效的图片格式，请选择 .ico、.png、.jpg 或 .svg 格式的图标文件。</source>
        <translation>選択したファイルは有効な画像形式ではありません。.ico、.png、.jpg、.svg 形式のアイコンファイルを選択してください。</translation>
    </message>
</context>
<context>
    <name>HistoryBrowserWindow</name>
    <message>
        <source>今天</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>本周</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>更早</source>
        <translation>それ以前</translation>
    </message>
    <message>
        <source>历史截图浏览</source>
        <translation>スクリーンショット履歴の閲覧</translation>
    </message>
    <message>
        <source>加载中...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>📅 筛选:</source>
        <translation>📅 絞り込み:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>本月</source>
        <translation>今月</translation>
    </message>
    <message>
        <source> 精选</source>
        <translation> お気に入り</translation>
    </message>
    <message>
        <source>仅显示收藏的截图</source>
        <translation>お気に入りのスクリーンショットのみ表示</translation>
    </message>
    <message>
        <source>搜索截图内容 (OCR)...</source>
        <translation>スクリーンショットの内容を検索 (OCR)...</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>  %1 (%2 张)</source>
        <translation>  %1 (%2 枚)</translation>
    </message>
    <message>
        <source>📥 加载更多 (%1 张)</source>
        <translation>📥 さらに読み込む (%1 枚)</translation>
    </message>
    <message>
        <source>🔍

未找到包含 &quot;%1&quot; 的截图

请尝试其他关键词</source>
        <translation>🔍

&quot;%1&quot; を含むスクリーンショットは見つかりませんでした

別のキーワードをお試しください</translation>
    </message>
    <message>
        <source>★

暂无收藏的截图

点击卡片上的 ☆ 按钮收藏截图</source>
        <translation>★

お気に入りのスクリーンショットはまだありません

カードの ☆ ボタンをクリックしてお気に入りに追加します</translation>
    </message>
    <message>
        <source>📷

该时间段暂无截图

可选择其他时间范围</source>
        <translation>📷

この期間のスクリーンショットはありません

別の期間を選択できます</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 0 张)</source>
        <translation>スクリーンショット履歴（全 %1 枚、絞り込み後 0 枚）</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，%2)</source>
        <translation>スクリーンショット履歴（全 %1 枚、%2）</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 %2 张，%3)</source>
        <translation>スクリーンショット履歴（全 %1 枚、絞り込み後 %2 枚、%3）</translation>
    </message>
    <message>
        <source> - 已显示最近 %1 张</source>
        <translation> - 最近の %1 枚を表示中</translation>
    </message>
    <message>
        <source>已显示最近 \d+ 张</source>
        <translation>最近の \d+ 枚を表示中</translation>
    </message>
    <message>
        <source>已显示最近 %1 张</source>
        <translation>最近の %1 枚を表示中</translation>
    </message>
    <message>
        <source>🔍 找到 %1 张包含 &quot;%2&quot; 的截图</source>
        <translation>🔍 &quot;%2&quot; を含むスクリーンショットが %1 枚見つかりました</translation>
    </message>
    <message>
        <source>🔍 未找到包含 &quot;%1&quot; 的截图</source>
        <translation>🔍 &quot;%1&quot; を含むスクリーンショットは見つかりませんでした</translation>
    </message>
    <message>
        <source>🖼️ 打开预览</source>
        <translation>🖼️ プレビューを開く</translation>
    </message>
    <message>
        <source>📂 在文件夹中显示</source>
        <translation>📂 フォルダーに表示</translation>
    </message>
    <message>
        <source>📋 复制路径</source>
        <translation>📋 パスをコピー</translation>
    </message>
    <message>
        <source>🗑️ 删除</source>
        <translation>🗑️ 削除</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>无法加载图片文件</source>
        <translation>画像ファイルを読み込めません</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>确定要删除这张截图吗？
%1</source>
        <translation>このスクリーンショットを削除しますか？
%1</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>削除に失敗しました</translation>
    </message>
    <message>
        <source>无法删除这张截图：
%1</source>
        <translation>このスクリーンショットを削除できません：
%1</translation>
    </message>
</context>
<context>
    <name>HistoryListItemWidget</name>
    <message>
        <source>📐  尺寸: 加载中...</source>
        <translation>📐  サイズ: 読み込み中...</translation>
    </message>
    <message>
        <source>💾  大小: %1</source>
        <translation>💾  容量: %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>お気に入りを解除</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>📐  大小: %1 x %2</source>
        <translation>📐  サイズ: %1 x %2</translation>
    </message>
</context>
<context>
    <name>HotkeySettingsWidget</name>
    <message>
        <source>⌨️ 快捷键详细设置</source>
        <translation>⌨️ ショートカットキーの詳細設定</translation>
    </message>
    <message>
        <source>📷 截图/贴图：</source>
        <translation>📷 撮影/ピン留め：</translation>
    </message>
    <message>
        <source>🎥 录制（开始/停止）：</source>
        <translation>🎥 録画（開始/停止）：</translation>
    </message>
    <message>
        <source>⏸️ 暂停/恢复录制：</source>
        <translation>⏸️ 一時停止/再開：</translation>
    </message>
    <message>
        <source>🖼️ 剪贴板贴图：</source>
        <translation>🖼️ 貼り付けてピン留め：</translation>
    </message>
    <message>
        <source>📁 保存到文件夹：</source>
        <translation>📁 フォルダーに保存：</translation>
    </message>
    <message>
        <source>🎨 标注工具快捷键</source>
        <translation>🎨 注釈ツールのショートカットキー</translation>
    </message>
    <message>
        <source>📏 画线条：</source>
        <translation>📏 線を描く：</translation>
    </message>
    <message>
        <source>➡️ 画箭头：</source>
        <translation>➡️ 矢印を描く：</translation>
    </message>
    <message>
        <source>⭕ 画圆形：</source>
        <translation>⭕ 円を描く：</translation>
    </message>
    <message>
        <source>▭ 画矩形：</source>
        <translation>▭ 四角形を描く：</translation>
    </message>
    <message>
        <source>❌ 退出标注：</source>
        <translation>❌ 注釈を終了：</translation>
    </message>
    <message>
        <source>🤖 AI功能快捷键</source>
        <translation>🤖 AI 機能のショートカットキー</translation>
    </message>
    <message>
        <source>📝 文字识别 (OCR)：</source>
        <translation>📝 文字認識 (OCR)：</translation>
    </message>
    <message>
        <source>📊 提取表格：</source>
        <translation>📊 表を抽出：</translation>
    </message>
    <message>
        <source>📐 提取公式：</source>
        <translation>📐 数式を抽出：</translation>
    </message>
    <message>
        <source>🌐 翻译：</source>
        <translation>🌐 翻訳：</translation>
    </message>
    <message>
        <source>💡 智能解读：</source>
        <translation>💡 スマート解説：</translation>
    </message>
    <message>
        <source>💬 AI 对话框：</source>
        <translation>💬 AI チャット：</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Win + 键盘</source>
        <translation>Win + キーボード</translation>
    </message>
    <message>
        <source>Win + 鼠标左键</source>
        <translation>Win + マウス左ボタン</translation>
    </message>
    <message>
        <source>Win + 鼠标中键</source>
        <translation>Win + マウス中ボタン</translation>
    </message>
    <message>
        <source>Win + 鼠标右键</source>
        <translation>Win + マウス右ボタン</translation>
    </message>
    <message>
        <source>选择截图快捷键的触发方式</source>
        <translation>スクリーンショットのショートカットキーの起動方法を選択</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>清除此快捷键（禁用快捷键）</source>
        <translation>このショートカットキーをクリア（無効化）</translation>
    </message>
    <message>
        <source>已禁用</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>不支持的快捷键</source>
        <translation>サポートされていないショートカットキー</translation>
    </message>
    <message>
        <source>该按键当前不支持作为全局快捷键，请改用字母、数字、F1-F12 或常用功能键组合。</source>
        <translation>このキーは現在グローバルショートカットキーとして使用できません。英字、数字、F1-F12、またはよく使う機能キーの組み合わせを使用してください。</translation>
    </message>
    <message>
        <source>清除此快捷键</source>
        <translation>このショートカットキーをクリア</translation>
    </message>
</context>
<context>
    <name>ImageDisplayWidget</name>
    <message>
        <source>✅ 已复制</source>
        <translation>✅ コピーしました</translation>
    </message>
    <message>
        <source>✅ 已复制译文</source>
        <translation>✅ 訳文をコピーしました</translation>
    </message>
</context>
<context>
    <name>ImageViewerWindow</name>
    <message>
        <source>图片查看器 - Skarbo</source>
        <translation>画像ビューアー - Skarbo</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>画像を回転</translation>
    </message>
    <message>
        <source>透视矫正</source>
        <translation>遠近補正</translation>
    </message>
    <message>
        <source>调整图片尺寸和质量</source>
        <translation>画像のサイズと画質を調整</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>円</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>テキストを入力</translation>
    </message>
    <message>
        <source>序号标注 [下一个: 1] (再次点击重置)</source>
        <translation>番号注釈 [次: 1]（もう一度クリックでリセット）</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>OCR识别</source>
        <translation>OCR 認識</translation>
    </message>
    <message>
        <source>打印 (Ctrl+P)</source>
        <translation>印刷 (Ctrl+P)</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>保存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>不限比例</source>
        <translation>比率なし</translation>
    </message>
    <message>
        <source>1:1 (正方形/头像)</source>
        <translation>1:1（正方形/アイコン）</translation>
    </message>
    <message>
        <source>── 证件照 ──</source>
        <translation>── 証明写真 ──</translation>
    </message>
    <message>
        <source>1寸照 (2.5×3.5cm)</source>
        <translation>1 インチ写真 (2.5×3.5cm)</translation>
    </message>
    <message>
        <source>2寸照 (3.5×5.3cm)</source>
        <translation>2 インチ写真 (3.5×5.3cm)</translation>
    </message>
    <message>
        <source>小1寸 (2.2×3.2cm)</source>
        <translation>小 1 インチ (2.2×3.2cm)</translation>
    </message>
    <message>
        <source>身份证照 (2.6×3.2cm)</source>
        <translation>身分証写真 (2.6×3.2cm)</translation>
    </message>
    <message>
        <source>护照照 (3.3×4.8cm)</source>
        <translation>パスポート写真 (3.3×4.8cm)</translation>
    </message>
    <message>
        <source>不限尺寸</source>
        <translation>サイズ制限なし</translation>
    </message>
    <message>
        <source>1寸照 (295×413)</source>
        <translation>1 インチ写真 (295×413)</translation>
    </message>
    <message>
        <source>2寸照 (413×626)</source>
        <translation>2 インチ写真 (413×626)</translation>
    </message>
    <message>
        <source>小1寸 (260×378)</source>
        <translation>小 1 インチ (260×378)</translation>
    </message>
    <message>
        <source>身份证照 (358×441)</source>
        <translation>身分証写真 (358×441)</translation>
    </message>
    <message>
        <source>护照照 (390×567)</source>
        <translation>パスポート写真 (390×567)</translation>
    </message>
    <message>
        <source>逆时针旋转90°</source>
        <translation>反時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>切り抜きを適用</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>图片矫正</source>
        <translation>画像補正</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置</source>
        <translation>画像の四隅をクリックしてください

順番は問いません
位置は自動で判別されます</translation>
    </message>
    <message>
        <source>进度: 0/4</source>
        <translation>進行状況: 0/4</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>应用矫正</source>
        <translation>補正を適用</translation>
    </message>
    <message>
        <source>调整图片</source>
        <translation>画像の調整</translation>
    </message>
    <message>
        <source>尺寸调整</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>保持宽高比</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>拡大率:</translation>
    </message>
    <message>
        <source>质量压缩</source>
        <translation>画質の圧縮</translation>
    </message>
    <message>
        <source>质量越低，文件越小</source>
        <translation>画質が低いほどファイルは小さくなります</translation>
    </message>
    <message>
        <source>💾 压缩保存</source>
        <translation>💾 圧縮して保存</translation>
    </message>
    <message>
        <source>使用当前设置的尺寸和质量压缩图片并保存为JPEG格式</source>
        <translation>現在のサイズと画質の設定で画像を圧縮し、JPEG 形式で保存します</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>应用当前尺寸设置到图片（不保存到硬盘）</source>
        <translation>現在のサイズ設定を画像に適用します（ディスクには保存しません）</translation>
    </message>
    <message>
        <source>新尺寸: %1 × %2
预估大小: %3
(JPEG %4%)</source>
        <translation>新しいサイズ: %1 × %2
推定サイズ: %3
(JPEG %4%)</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>番号注釈 [次: %1]（もう一度クリックでリセット）</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>请先绘制裁剪区域</source>
        <translation>先に切り抜き範囲を描いてください</translation>
    </message>
    <message>
        <source>✓ 100% 原始尺寸</source>
        <translation>✓ 100% 元のサイズ</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>画像を読み込めません：
%1</translation>
    </message>
    <message>
        <source>图片查看器 - %1 (%2/%3) - Skarbo</source>
        <translation>画像ビューアー - %1 (%2/%3) - Skarbo</translation>
    </message>
    <message>
        <source>未保存的编辑</source>
        <translation>未保存の編集</translation>
    </message>
    <message>
        <source>当前图片有未保存的编辑</source>
        <translation>現在の画像には未保存の編集があります</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>不再提示，直接切换</source>
        <translation>今後表示せずに切り替える</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再切换？</source>
        <translation>切り替える前に現在の編集を保存しますか？</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>保存して切り替え</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再关闭？</source>
        <translation>閉じる前に現在の編集を保存しますか？</translation>
    </message>
    <message>
        <source>保存并关闭</source>
        <translation>保存して閉じる</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>GIF图片 (*.gif)</source>
        <translation>GIF 画像 (*.gif)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>WebP 画像 (*.webp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>SVG矢量图 (*.svg)</source>
        <translation>SVG ベクター画像 (*.svg)</translation>
    </message>
    <message>
        <source>ICO图标 (*.ico)</source>
        <translation>ICO アイコン (*.ico)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>保存图片 (支持格式转换)</source>
        <translation>画像を保存（形式変換に対応）</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>图片已保存！

格式转换: %1 → %2
保存路径: %3</source>
        <translation>画像を保存しました！

形式変換: %1 → %2
保存先: %3</translation>
    </message>
    <message>
        <source>无法将位图转换为 SVG 矢量格式。

SVG 是矢量图格式，只能从矢量源创建。
您可以选择其他格式（PNG、JPEG、PDF、ICO 等）。</source>
        <translation>ビットマップを SVG ベクター形式に変換できません。

SVG はベクター形式のため、ベクターデータからのみ作成できます。
別の形式（PNG、JPEG、PDF、ICO など）を選択してください。</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件。</source>
        <translation>PDF ファイルを作成できません。</translation>
    </message>
    <message>
        <source>图片尺寸过大</source>
        <translation>画像サイズが大きすぎます</translation>
    </message>
    <message>
        <source>当前图片尺寸: %1 × %2

ICO 图标最大支持 256×256 像素。
是否自动缩放到 256×256？

选择 [否] 将取消保存。</source>
        <translation>現在の画像サイズ: %1 × %2

ICO アイコンは最大 256×256 ピクセルまでです。
256×256 に自動で縮小しますか？

[いいえ] を選ぶと保存を取り消します。</translation>
    </message>
    <message>
        <source>用户取消保存</source>
        <translation>ユーザーが保存を取り消しました</translation>
    </message>
    <message>
        <source>保存 ICO 文件失败。

可能的原因：
1. Qt ICO 插件未安装
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>ICO ファイルの保存に失敗しました。

考えられる原因：
1. Qt ICO プラグインがインストールされていない
2. ディスク容量が不足している
3. 書き込み権限がない</translation>
    </message>
    <message>
        <source>保存图片失败。

可能的原因：
1. 该格式不支持
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>画像の保存に失敗しました。

考えられる原因：
1. この形式に対応していない
2. ディスク容量が不足している
3. 書き込み権限がない</translation>
    </message>
    <message>
        <source>压缩保存图片</source>
        <translation>画像を圧縮して保存</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg);;WebP图片 (*.webp);;所有文件 (*.*)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg);;WebP 画像 (*.webp);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>无法保存图片。

可能的原因：
1. 磁盘空间不足
2. 没有写入权限
3. 文件路径无效</source>
        <translation>画像を保存できません。

考えられる原因：
1. ディスク容量が不足している
2. 書き込み権限がない
3. ファイルパスが無効</translation>
    </message>
    <message>
        <source>压缩保存成功</source>
        <translation>圧縮保存しました</translation>
    </message>
    <message>
        <source>图片已压缩保存！

尺寸: %1 × %2 像素
质量: %3%
文件大小: %4

保存位置:
%5</source>
        <translation>画像を圧縮して保存しました！

サイズ: %1 × %2 ピクセル
画質: %3%
ファイルサイズ: %4

保存先:
%5</translation>
    </message>
    <message>
        <source>无法打印</source>
        <translation>印刷できません</translation>
    </message>
    <message>
        <source>没有可打印的图片</source>
        <translation>印刷できる画像がありません</translation>
    </message>
    <message>
        <source>打印图片</source>
        <translation>画像を印刷</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>印刷に失敗しました</translation>
    </message>
    <message>
        <source>无法连接到打印机，请检查打印机状态</source>
        <translation>プリンターに接続できません。プリンターの状態を確認してください</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>打印任务已发送到打印机</source>
        <translation>印刷ジョブをプリンターに送信しました</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>OCR 模型正在后台下载中，请稍候...
下载完成后即可使用文字识别功能。</source>
        <translation>OCR モデルをバックグラウンドでダウンロード中です。しばらくお待ちください...
ダウンロード完了後に文字認識を使用できます。</translation>
    </message>
    <message>
        <source>识别中...</source>
        <translation>認識中...</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR 処理中</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>前回の文字認識がまだ終わっていません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR 機能を利用できません</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>OCR 文字認識機能は一時的に利用できません</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>OCR モデルのダウンロード</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>OCR 文字認識機能にはモデルファイル（約 18MB）のダウンロードが必要です</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>ダウンロードは一度だけで、以後はオフラインで使えます

ダウンロード中も他の機能を使えます。完了したらお知らせします。</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>今すぐダウンロード</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>後でダウンロード</translation>
    </message>
    <message>
        <source>OCR 识别</source>
        <translation>OCR 認識</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>文字が認識されませんでした</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>OCR 認識完了</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ 認識したテキストをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>OCR 認識に失敗しました</translation>
    </message>
    <message>
        <source>需要选择4个角点</source>
        <translation>4 つの角を選択する必要があります</translation>
    </message>
    <message>
        <source>所选的四个角点围成的区域太小，请调整角点位置</source>
        <translation>選択した 4 つの角で囲まれた範囲が小さすぎます。角の位置を調整してください</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>图片矫正完成</source>
        <translation>画像の補正が完了しました</translation>
    </message>
    <message>
        <source>进度: %1/4</source>
        <translation>進行状況: %1/4</translation>
    </message>
    <message>
        <source>✓ 已选择4个点

可以拖动圆点调整位置

点击&quot;应用矫正&quot;完成</source>
        <translation>✓ 4 点を選択しました

ドットをドラッグして位置を調整できます

「補正を適用」をクリックして完了</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置

当前: %1/4</source>
        <translation>画像の四隅をクリックしてください

順番は問いません
位置は自動で判別されます

現在: %1/4</translation>
    </message>
    <message>
        <source>大小: %1</source>
        <translation>サイズ: %1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>太さ: %1px</translation>
    </message>
    <message>
        <source>缩放: %1% | 滚轮/Ctrl+滚轮:缩放 | 左键拖拽/Space:平移 | 双击:适应/原始 | ESC:退出</source>
        <translation>拡大率: %1% | ホイール/Ctrl+ホイール:拡大縮小 | 左ドラッグ/Space:移動 | ダブルクリック:全体/原寸 | ESC:終了</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>Skarbo 无法启动：没有一个只属于本用户的文件夹可以存放它的锁文件。以下文件夹都不能使用（不存在且无法创建、属于其他用户，或其他用户也能进入）：
%1

请在磁盘上腾出空间，或者修正这些文件夹的所有者和权限（只有本用户可以进入），然后重新启动 Skarbo。</source>
        <translation>Skarbo を起動できません：ロックファイルを置ける、このユーザー専用のフォルダーがありません。次のフォルダーはどれも使えません（存在せず作成もできない、他のユーザーが所有している、または他のユーザーも入れる）：
%1

ディスクの空き容量を確保するか、これらのフォルダーの所有者と権限を修正して（このユーザーだけが入れるように）から、Skarbo をもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>JsonConfigManager</name>
    <message>
        <source>Skarbo：加密已保存的 AI 服务密钥所用的密钥（%1）</source>
        <translation>Skarbo：保存した AI サービスのキーを暗号化する鍵（%1）</translation>
    </message>
</context>
<context>
    <name>KeyringWait</name>
    <message>
        <source>AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。</source>
        <translation>AI サービスのキーはまだ開けません：システムのキーリングがロックされています。キーリングのロックを解除してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。</source>
        <translation>一部の AI サービスのキーを復号できません。AI サービス設定でもう一度入力してください。</translation>
    </message>
    <message>
        <source>AI 服务密钥不可用</source>
        <translation>AI サービスのキーを使用できません</translation>
    </message>
    <message>
        <source>等待系统密钥环…</source>
        <translation>システムのキーリングを待っています…</translation>
    </message>
    <message>
        <source>再次请求密钥环</source>
        <translation>もう一度キーリングに要求</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>系统密钥环没有打开（密码提示已被关闭）。已保存的 AI 服务密钥要在系统密钥环解锁后才能打开。点击「再次请求密钥环」重新显示密码提示。</source>
        <translation>システムのキーリングは開かれませんでした（パスワードの入力画面が閉じられました）。保存した AI サービスのキーは、キーリングのロックを解除してから開けます。「もう一度キーリングに要求」をクリックすると、パスワードの入力画面がもう一度表示されます。</translation>
    </message>
    <message>
        <source>已保存的 AI 服务密钥将在系统密钥环解锁后打开。系统密钥环的密码提示可能正显示在屏幕上。</source>
        <translation>保存した AI サービスのキーは、システムのキーリングのロックを解除すると開きます。キーリングのパスワード入力画面が表示されているかもしれません。</translation>
    </message>
</context>
<context>
    <name>LLMServiceWidget</name>
    <message>
        <source>勾选以启用此服务</source>
        <translation>チェックしてこのサービスを有効にする</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>接続テスト</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>服务名称，如：DeepSeek、通义千问</source>
        <translation>サービス名（例：DeepSeek、通義千問）</translation>
    </message>
    <message>
        <source>请输入 API Key</source>
        <translation>API Key を入力してください</translation>
    </message>
    <message>
        <source>图片处理能力</source>
        <translation>画像処理能力</translation>
    </message>
    <message>
        <source>🖼️ 多模态模型（支持图片识别）</source>
        <translation>🖼️ マルチモーダルモデル（画像認識対応）</translation>
    </message>
    <message>
        <source>模型可以直接识别和分析图片内容，如 GPT-4o、千问3、Claude-3 等</source>
        <translation>モデルが画像の内容を直接認識・分析できます（GPT-4o、Qwen3、Claude-3 など）</translation>
    </message>
    <message>
        <source>📝 纯文本模型（不支持图片）</source>
        <translation>📝 テキスト専用モデル（画像非対応）</translation>
    </message>
    <message>
        <source>系统会先使用OCR提取文字，再发送给模型，如 DeepSeek-Chat 等</source>
        <translation>先に OCR で文字を抽出してからモデルに送信します（DeepSeek-Chat など）</translation>
    </message>
    <message>
        <source>新服务</source>
        <translation>新しいサービス</translation>
    </message>
    <message>
        <source>将直接发送图片给模型进行识别和分析</source>
        <translation>画像をそのままモデルに送信して認識・分析します</translation>
    </message>
    <message>
        <source>将先使用 OCR 提取文字，再发送给模型处理</source>
        <translation>先に OCR で文字を抽出してからモデルで処理します</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>如: %1</source>
        <translation>例: %1</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>名前:</translation>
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
    <message>
        <source>所有支持的文件 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</source>
        <translation>対応するすべてのファイル (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>图片/动图 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</source>
        <translation>画像/アニメーション (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.avi *.mov *.mkv);;</source>
        <translation>動画 (*.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>选择图片或视频</source>
        <translation>画像または動画を選択</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>文件不存在：
%1</source>
        <translation>ファイルが存在しません：
%1</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>画像を読み込めません：
%1</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>トリミングした動画を再生しますか？</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>无法保存剪贴板图片到：
%1</source>
        <translation>クリップボードの画像を保存できません：
%1</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>スクリーンショットを保存</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;JPEG图片 (*.jpg);;WebP图片 (*.webp);;BMP图片 (*.bmp);;PDF文件 (*.pdf);;所有文件 (*.*)</source>
        <translation>PNG 画像 (*.png);;JPEG 画像 (*.jpg);;WebP 画像 (*.webp);;BMP 画像 (*.bmp);;PDF ファイル (*.pdf);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>无法保存截图到指定位置</source>
        <translation>指定した場所にスクリーンショットを保存できません</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>録画に失敗しました</translation>
    </message>
    <message>
        <source>全屏录制已开始</source>
        <translation>全画面録画を開始しました</translation>
    </message>
    <message>
        <source>▶️ 恢复录制</source>
        <translation>▶️ 録画を再開</translation>
    </message>
    <message>
        <source>Skarbo - 🔴 录制中（按%1停止）</source>
        <translation>Skarbo - 🔴 録画中（%1 で停止）</translation>
    </message>
    <message>
        <source>🚨 紧急重置完成
所有操作已中止，状态已恢复</source>
        <translation>🚨 緊急リセット完了
すべての操作を中止し、状態を復元しました</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>滚动截图正在进行中</source>
        <translation>スクロールスクリーンショットを実行中です</translation>
    </message>
    <message>
        <source>保存滚动截图</source>
        <translation>スクロールスクリーンショットを保存</translation>
    </message>
    <message>
        <source>选择历史截图保存位置</source>
        <translation>スクリーンショット履歴の保存先を選択</translation>
    </message>
    <message>
        <source>迁移历史截图</source>
        <translation>スクリーンショット履歴の移動</translation>
    </message>
    <message>
        <source>检测到历史截图文件夹有 %1 张截图</source>
        <translation>スクリーンショット履歴フォルダーに %1 枚のスクリーンショットがあります</translation>
    </message>
    <message>
        <source>是否迁移到新位置？</source>
        <translation>新しい場所に移動しますか？</translation>
    </message>
    <message>
        <source>迁移</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>不迁移</source>
        <translation>移動しない</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>正在迁移历史截图...</source>
        <translation>スクリーンショット履歴を移動中...</translation>
    </message>
    <message>
        <source>迁移中</source>
        <translation>移動中</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>部分文件迁移失败，请检查新位置的权限。</source>
        <translation>一部のファイルの移動に失敗しました。新しい場所の権限を確認してください。</translation>
    </message>
    <message>
        <source>历史记录为空，无需清空。</source>
        <translation>履歴は空のため、消去する必要はありません。</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>消去の確認</translation>
    </message>
    <message>
        <source>将删除 %1 张历史截图</source>
        <translation>%1 枚のスクリーンショット履歴を削除します</translation>
    </message>
    <message>
        <source>此操作不可恢复，确定要继续吗？</source>
        <translation>この操作は元に戻せません。続行しますか？</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>删除了 %1 张截图，%2 张删除失败。</source>
        <translation>%1 枚のスクリーンショットを削除しました。%2 枚は削除できませんでした。</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>已清空 %1 张历史截图。</source>
        <translation>%1 枚のスクリーンショット履歴を消去しました。</translation>
    </message>
    <message>
        <source>历史截图数据库已损坏，已另存为 %1，并已根据截图文件重建历史记录。</source>
        <translation>スクリーンショット履歴のデータベースが破損していました。%1 として保存し、スクリーンショットファイルから履歴を再構築しました。</translation>
    </message>
    <message>
        <source>历史截图数据库无法写入：新的截图仍会保存为图片，但不会出现在历史记录中。</source>
        <translation>スクリーンショット履歴のデータベースに書き込めません。新しいスクリーンショットは画像として保存されますが、履歴には表示されません。</translation>
    </message>
    <message>
        <source>历史截图数据库无法打开：缺少 Qt 的 SQLite 驱动（%1），请安装软件包 %2。新的截图仍会保存为图片，但历史记录、搜索和文字索引不可用。</source>
        <translation>スクリーンショット履歴のデータベースを開けません。Qt の SQLite ドライバー（%1）がありません。パッケージ %2 をインストールしてください。新しいスクリーンショットは画像として保存されますが、履歴、検索、テキストインデックスは使用できません。</translation>
    </message>
    <message>
        <source>已恢复中断的录制</source>
        <translation>中断された録画を復元しました</translation>
    </message>
    <message>
        <source>设置无法保存（磁盘空间不足或没有写入权限）：原来的设置文件保持不变，本次更改只在程序退出前有效。</source>
        <translation>設定を保存できません（ディスクの空き容量不足または書き込み権限がありません）。元の設定ファイルはそのままで、今回の変更はプログラムの終了までしか有効になりません。</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密（加密所用的密钥既不在系统密钥环中，也不在密钥文件 secret.key 中，或已损坏、无法读取），这些服务暂时不可用。加密的密钥仍保留在 ai_credentials.json 中；请在能访问系统密钥环的桌面会话中启动，或恢复密钥文件，或在 AI 服务设置中重新填写密钥。</source>
        <translation>一部の AI サービスのキーを復号できません（暗号化に使った鍵がシステムのキーリングにもキーファイル secret.key にもないか、破損しているか読み取れません）。これらのサービスは一時的に使用できません。暗号化されたキーは ai_credentials.json に残っています。キーリングにアクセスできるデスクトップセッションで起動するか、キーファイルを復元するか、AI サービス設定でキーを入力し直してください。</translation>
    </message>
    <message>
        <source>设置文件</source>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <source>录制已停止，正在生成视频文件。
现在退出，这段录制会在下次启动程序时恢复，保存到：
%1

是否仍要退出程序？</source>
        <translation>録画は停止し、動画ファイルを作成しています。
今終了すると、この録画は次回プログラムの起動時に復元され、次の場所に保存されます：
%1

それでも終了しますか？</translation>
    </message>
    <message>
        <source>上次的录制在程序退出时没有完成，已录制的内容已恢复并保存到：
%1</source>
        <translation>前回の録画はプログラムの終了時に完了していませんでした。録画された内容は復元され、次の場所に保存されました：
%1</translation>
    </message>
    <message>
        <source>系统密钥环还没有交出加密 AI 服务密钥所用的密钥（密钥环已锁定、拒绝访问或没有响应）。由密钥环加密的 AI 服务密钥在密钥环解锁之前无法使用，解锁后即可使用，无需重新启动；它们仍保留在 ai_credentials.json 中。在此之前新填写的密钥由密钥文件 secret.key 加密。</source>
        <translation>システムのキーリングは、AI サービスのキーを暗号化する鍵をまだ渡していません（キーリングがロックされている、アクセスが拒否された、または応答がありません）。キーリングで暗号化された AI サービスのキーは、ロックを解除するまで使用できませんが、解除すれば再起動せずに使用できます。キーは ai_credentials.json に残っています。それまでに入力したキーは鍵ファイル secret.key で暗号化されます。</translation>
    </message>
    <message>
        <source>区域截图</source>
        <translation>範囲スクリーンショット</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>上次中断的录制无法保存到保存文件夹、视频文件夹或主文件夹（无法写入或空间已满），暂时留在：
%1

请腾出空间后重新启动程序，或尽快把它复制到其他位置。</source>
        <translation>前回中断された録画を保存フォルダー、ビデオフォルダー、ホームフォルダーのいずれにも保存できません（書き込めないか、空き容量がありません）。一時的に次の場所に残っています：
%1

空き容量を確保してからプログラムを再起動するか、早めに別の場所へコピーしてください。</translation>
    </message>
    <message>
        <source>中断的录制无法恢复</source>
        <translation>中断された録画を復元できません</translation>
    </message>
    <message>
        <source>显示器发生了变化，本次选区已取消。</source>
        <translation>ディスプレイ構成が変更されたため、今回の範囲選択をキャンセルしました。</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上，录制已取消。</source>
        <translation>録画範囲がどのディスプレイにも表示されなくなったため、録画をキャンセルしました。</translation>
    </message>
    <message>
        <source>显示器已变化</source>
        <translation>ディスプレイ構成が変更されました</translation>
    </message>
    <message>
        <source>录制中有部分片段已损坏，无法恢复。这些片段按原样保留在：
%1</source>
        <translation>録画の一部のセグメントが破損していて復元できませんでした。それらはそのまま次の場所に保存されています：
%1</translation>
    </message>
    <message>
        <source>上次中断的录制这次没能及时读取（系统繁忙），下次启动程序时会再次恢复。它暂时留在：
%1</source>
        <translation>中断された録画を今回は時間内に読み取れませんでした（システムが混雑しています）。次回プログラムを起動したときに再度復元します。現在は次の場所にあります：
%1</translation>
    </message>
    <message>
        <source>中断的录制只恢复了一部分</source>
        <translation>中断された録画は一部のみ復元されました</translation>
    </message>
    <message>
        <source>中断的录制将在下次启动时恢复</source>
        <translation>中断された録画は次回の起動時に復元されます</translation>
    </message>
    <message>
        <source>您选择的路径与当前路径相同。</source>
        <translation>選択したフォルダーは現在のフォルダーと同じです。</translation>
    </message>
    <message>
        <source>选择的文件夹不可写，请选择其他位置。</source>
        <translation>選択したフォルダーには書き込めません。別の場所を選択してください。</translation>
    </message>
    <message>
        <source>截图 (%1)</source>
        <translation>スクリーンショット (%1)</translation>
    </message>
    <message>
        <source>录制 (%1)</source>
        <translation>録画 (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>表を抽出 (%1)</translation>
    </message>
    <message>
        <source>提取公式 (%1)</source>
        <translation>数式を抽出 (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>翻訳 (%1)</translation>
    </message>
    <message>
        <source>解读 (%1)</source>
        <translation>スマート解説 (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>AI チャット (%1)</translation>
    </message>
    <message>
        <source>再按 %1 停止录制
右键托盘图标也可停止</source>
        <translation>もう一度 %1 を押すと録画を停止します
トレイアイコンの右クリックでも停止できます</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>録画エラー</translation>
    </message>
    <message>
        <source>区域录制已开始</source>
        <translation>範囲録画を開始しました</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>截图已保存到:
%1</source>
        <translation>スクリーンショットの保存先:
%1</translation>
    </message>
    <message>
        <source>💬 QQ群：%1</source>
        <translation>💬 QQ グループ：%1</translation>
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
        <translation>Skarbo ユーザーグループへようこそ！

QQ グループ番号: %1
✅ グループ番号をクリップボードにコピーしました

━━━━━━━━━━━━━━━━━━━━━━

• 問題の報告や提案
• 使い方のサポート
• 最新機能の情報
</translation>
    </message>
    <message>
        <source>紧急重置 (%1)</source>
        <translation>緊急リセット (%1)</translation>
    </message>
    <message>
        <source>
⏳ 被其他程序占用的快捷键会在它放开后自动恢复</source>
        <translation>
⏳ 他のプログラムが使用中のショートカットキーは、解放されると自動的に復帰します</translation>
    </message>
    <message>
        <source>请先完成当前的滚动截图，再开始新的滚动截图。</source>
        <translation>新しいスクロールスクリーンショットを始める前に、現在のものを完了してください。</translation>
    </message>
    <message>
        <source>此版本未配置更新检查地址，无法检查更新。</source>
        <translation>このビルドにはアップデート確認のアドレスが設定されていないため、アップデートを確認できません。</translation>
    </message>
</context>
<context>
    <name>MaskSettingsDialog</name>
    <message>
        <source>遮罩设置</source>
        <translation>マスク設定</translation>
    </message>
    <message>
        <source>启用截图遮罩</source>
        <translation>スクリーンショットのマスクを有効にする</translation>
    </message>
    <message>
        <source>遮罩不透明度</source>
        <translation>マスクの不透明度</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>缺少必要的运行库（Visual C++ Redistributable）

请安装后重启程序：
</source>
        <translation>必要なランタイムライブラリ（Visual C++ Redistributable）がありません

インストール後にプログラムを再起動してください：
</translation>
    </message>
    <message>
        <source>OCR 初始化失败：%1

请检查模型文件是否完整</source>
        <translation>OCR の初期化に失敗しました：%1

モデルファイルが揃っているか確認してください</translation>
    </message>
    <message>
        <source>OCR 初始化失败（未知错误）

可能是缺少 Visual C++ Redistributable
请访问：</source>
        <translation>OCR の初期化に失敗しました（不明なエラー）

Visual C++ Redistributable が不足している可能性があります
アクセス先：</translation>
    </message>
    <message>
        <source>OCR 初始化失败，原因未知</source>
        <translation>OCR の初期化に失敗しました（原因不明）</translation>
    </message>
    <message>
        <source>OCR 正在处理中，请稍候重试</source>
        <translation>OCR 処理中です。しばらくしてから再試行してください</translation>
    </message>
</context>
<context>
    <name>OcrResultWindow</name>
    <message>
        <source>🔧 自定义</source>
        <translation>🔧 カスタム</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 ローカル OCR サービス</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>画像範囲を表示</translation>
    </message>
    <message>
        <source>复制文本到剪贴板 (Ctrl+C)</source>
        <translation>テキストをクリップボードにコピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>切换到HTML（保留格式）</source>
        <translation>HTML に切り替え（書式を保持）</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶 (Ctrl+T)</source>
        <translation>ウィンドウを最前面に固定/解除 (Ctrl+T)</translation>
    </message>
    <message>
        <source>保存图片到本地</source>
        <translation>画像をローカルに保存</translation>
    </message>
    <message>
        <source>切换到纯文本（可编辑）</source>
        <translation>プレーンテキストに切り替え（編集可能）</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>コピーできる内容がありません</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ コピーしました</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>WebP 画像 (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>无法保存图片，请检查文件路径是否有效</source>
        <translation>画像を保存できません。ファイルパスが有効か確認してください</translation>
    </message>
    <message>
        <source>窗口已置顶，点击取消置顶 (Ctrl+T)</source>
        <translation>ウィンドウは最前面に固定中です。クリックで解除 (Ctrl+T)</translation>
    </message>
    <message>
        <source>窗口未置顶，点击置顶 (Ctrl+T)</source>
        <translation>ウィンドウは固定されていません。クリックで最前面に固定 (Ctrl+T)</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ レイアウトをリセット</translation>
    </message>
    <message>
        <source>📌 取消置顶</source>
        <translation>📌 固定を解除</translation>
    </message>
    <message>
        <source>📌 置顶窗口</source>
        <translation>📌 最前面に固定</translation>
    </message>
    <message>
        <source>📋 复制选中</source>
        <translation>📋 選択をコピー</translation>
    </message>
    <message>
        <source>📄 复制全部</source>
        <translation>📄 すべてコピー</translation>
    </message>
    <message>
        <source>📝 切换到纯文本（可编辑）</source>
        <translation>📝 プレーンテキストに切り替え（編集可能）</translation>
    </message>
    <message>
        <source>🌐 切换到HTML（保留格式）</source>
        <translation>🌐 HTML に切り替え（書式を保持）</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ 画像を隠す</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 画像を表示</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ テキストパネルを隠す</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ テキストパネルを表示</translation>
    </message>
    <message>
        <source>Aa 显示OCR叠加</source>
        <translation>Aa OCR オーバーレイを表示</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>認識結果</translation>
    </message>
    <message>
        <source>复制文本到剪贴板</source>
        <translation>テキストをクリップボードにコピー</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶</source>
        <translation>ウィンドウを最前面に固定/解除</translation>
    </message>
</context>
<context>
    <name>PipPreviewWindow</name>
    <message>
        <source>摄像头启动中...</source>
        <translation>カメラを起動中...</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>无法创建（%1）</source>
        <translation>作成できません（%1）</translation>
    </message>
    <message>
        <source>这个名称已被一个链接占用</source>
        <translation>この名前はリンクに使われています</translation>
    </message>
    <message>
        <source>这个名称已被一个文件占用</source>
        <translation>この名前はファイルに使われています</translation>
    </message>
    <message>
        <source>这个文件夹属于另一个用户</source>
        <translation>このフォルダーは別のユーザーのものです</translation>
    </message>
    <message>
        <source>无法把这个文件夹设为仅自己可用</source>
        <translation>このフォルダーを自分専用にできません</translation>
    </message>
    <message>
        <source>没有可用的临时文件夹，无法录制或处理视频。以下文件夹都不能使用：
%1

请在磁盘上腾出空间，或者删除、改名占用这些名称的文件或链接（或修正文件夹的所有者），然后重试。</source>
        <translation>使用できる一時フォルダーがないため、録画や動画の処理ができません。次のフォルダーはいずれも使用できません：
%1

ディスクの空き容量を確保するか、これらの名前を使っているファイルやリンクを削除または名前変更して（またはフォルダーの所有者を修正して）から、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>文件路径中含有换行符：%1</source>
        <translation>ファイルパスに改行が含まれています：%1</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>AVI 视频</source>
        <translation>AVI 動画</translation>
    </message>
    <message>
        <source>保存 AVI 视频</source>
        <translation>AVI 動画を保存</translation>
    </message>
    <message>
        <source>MOV 视频</source>
        <translation>MOV 動画</translation>
    </message>
    <message>
        <source>保存 MOV 视频</source>
        <translation>MOV 動画を保存</translation>
    </message>
    <message>
        <source>WebM 视频</source>
        <translation>WebM 動画</translation>
    </message>
    <message>
        <source>保存 WebM 视频</source>
        <translation>WebM 動画を保存</translation>
    </message>
    <message>
        <source>GIF 动图</source>
        <translation>GIF アニメーション</translation>
    </message>
    <message>
        <source>保存 GIF 动图</source>
        <translation>GIF アニメーションを保存</translation>
    </message>
    <message>
        <source>MP3 音频</source>
        <translation>MP3 音声</translation>
    </message>
    <message>
        <source>保存 MP3 音频</source>
        <translation>MP3 音声を保存</translation>
    </message>
    <message>
        <source>WAV 音频</source>
        <translation>WAV 音声</translation>
    </message>
    <message>
        <source>保存 WAV 音频</source>
        <translation>WAV 音声を保存</translation>
    </message>
    <message>
        <source>FLAC 音频</source>
        <translation>FLAC 音声</translation>
    </message>
    <message>
        <source>保存 FLAC 音频</source>
        <translation>FLAC 音声を保存</translation>
    </message>
    <message>
        <source>AAC 音频</source>
        <translation>AAC 音声</translation>
    </message>
    <message>
        <source>保存 AAC 音频</source>
        <translation>AAC 音声を保存</translation>
    </message>
    <message>
        <source>OGG 音频</source>
        <translation>OGG 音声</translation>
    </message>
    <message>
        <source>保存 OGG 音频</source>
        <translation>OGG 音声を保存</translation>
    </message>
    <message>
        <source>MP4 视频</source>
        <translation>MP4 動画</translation>
    </message>
    <message>
        <source>保存 MP4 视频</source>
        <translation>MP4 動画を保存</translation>
    </message>
    <message>
        <source>&lt;h3&gt;检测到缺少运行时组件&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;必要なランタイムコンポーネントが見つかりません&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;程序需要以下系统运行库组件：&lt;/p&gt;</source>
        <translation>&lt;p&gt;このプログラムには次のシステムランタイムコンポーネントが必要です：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;这可能导致程序无法正常运行或崩溃。&lt;/p&gt;</source>
        <translation>&lt;p&gt;プログラムが正常に動作しない、またはクラッシュするおそれがあります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;建议立即下载并安装缺少的运行库。&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;不足しているランタイムをすぐにダウンロードしてインストールすることをおすすめします。&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;安装过程只需 1-2 分钟，安装后程序将正常运行。&lt;/p&gt;</source>
        <translation>&lt;p&gt;インストールは 1〜2 分で終わり、その後プログラムは正常に動作します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skarbo - 缺少运行时组件</source>
        <translation>Skarbo - ランタイムコンポーネントが不足しています</translation>
    </message>
    <message>
        <source>立即下载安装</source>
        <translation>今すぐダウンロードしてインストール</translation>
    </message>
    <message>
        <source>稍后提醒</source>
        <translation>後で通知</translation>
    </message>
</context>
<context>
    <name>RecorderControlWindow</name>
    <message>
        <source>无</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>录屏控制</source>
        <translation>録画コントロール</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>録画を一時停止 (%1)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>画笔工具</source>
        <translation>ペンツール</translation>
    </message>
    <message>
        <source>直线工具</source>
        <translation>直線ツール</translation>
    </message>
    <message>
        <source>箭头工具</source>
        <translation>矢印ツール</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>円ツール</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>四角形ツール</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>样式（颜色和粗细）</source>
        <translation>スタイル（色と太さ）</translation>
    </message>
    <message>
        <source>正在处理录制文件，请稍候...</source>
        <translation>録画ファイルを処理中です。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>閉じる前の確認</translation>
    </message>
    <message>
        <source>录制正在进行中，关闭窗口将停止录制。
确定要关闭吗？</source>
        <translation>録画中です。ウィンドウを閉じると録画が停止します。
閉じてもよろしいですか？</translation>
    </message>
    <message>
        <source>性能：优秀 ✓
录制流畅，无需调整</source>
        <translation>パフォーマンス：非常に良い ✓
録画はスムーズで、調整は不要です</translation>
    </message>
    <message>
        <source>性能：良好
轻微性能损失，可继续录制</source>
        <translation>パフォーマンス：良い
わずかな性能低下があります。録画を続けられます</translation>
    </message>
    <message>
        <source>性能：一般
建议：
• 降低视频质量
• 关闭特效显示
自适应帧率正在自动调整</source>
        <translation>パフォーマンス：普通
おすすめ：
• 動画の画質を下げる
• エフェクト表示をオフにする
フレームレートを自動調整中です</translation>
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
        <translation>パフォーマンス：悪い ⚠
フレーム落ちが深刻です！すぐに最適化してください：

1. 録画範囲を小さくする（最も効果的）
2. 動画の画質設定を下げる
3. マウスクリック/キー表示をオフにする
4. 目標フレームレートを下げる（30→15fps）
5. 他のバックグラウンドプログラムを閉じる

フレームレートは自動調整済みですが、手動で最適化するとより効果的です</translation>
    </message>
    <message>
        <source>恢复录制 (%1)</source>
        <translation>録画を再開 (%1)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>録画エラー</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>正在处理录制文件...</source>
        <translation>録画ファイルを処理中...</translation>
    </message>
    <message>
        <source>正在处理录制文件... %1%</source>
        <translation>録画ファイルを処理中... %1%</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>処理に失敗しました</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>RecordingFiles</name>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>GIF アニメーション (*.gif)</translation>
    </message>
    <message>
        <source>MKV 视频 (*.mkv)</source>
        <translation>MKV 動画 (*.mkv)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>MP4 動画 (*.mp4)</translation>
    </message>
    <message>
        <source>保存GIF</source>
        <translation>GIF を保存</translation>
    </message>
    <message>
        <source>保存视频</source>
        <translation>動画を保存</translation>
    </message>
</context>
<context>
    <name>RecordingFinishedDialog</name>
    <message>
        <source>录制完成</source>
        <translation>録画完了</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>%1 %2录制完成！</source>
        <translation>%1 %2の録画が完了しました！</translation>
    </message>
    <message>
        <source>%1已保存到：</source>
        <translation>%1の保存先：</translation>
    </message>
    <message>
        <source>🖼️ 打开</source>
        <translation>🖼️ 開く</translation>
    </message>
    <message>
        <source>▶️ 打开</source>
        <translation>▶️ 開く</translation>
    </message>
    <message>
        <source>✂️ 编辑</source>
        <translation>✂️ 編集</translation>
    </message>
    <message>
        <source>📂 打开文件夹</source>
        <translation>📂 フォルダーを開く</translation>
    </message>
    <message>
        <source>GIF文件不支持编辑</source>
        <translation>GIF ファイルは編集できません</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>トリミングした動画を再生しますか？</translation>
    </message>
</context>
<context>
    <name>RecordingHotkeyHintWindow</name>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>円</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>穿透</source>
        <translation>透過</translation>
    </message>
    <message>
        <source>退出标注</source>
        <translation>注釈を終了</translation>
    </message>
</context>
<context>
    <name>RecordingSave</name>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>この場所は読み取り専用です（読み取り専用のディスクまたはマウント）。ファイルを書き込めません。</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>このフォルダーにファイルを書き込む権限がありません。</translation>
    </message>
    <message>
        <source>磁盘空间已满，请换一个位置或腾出空间后再试。</source>
        <translation>ディスクの空き容量がありません。別の場所を選ぶか、空き容量を確保してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>このフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>请检查路径是否有效，是否有写入权限。</source>
        <translation>パスが有効か、書き込み権限があるか確認してください。</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>无法保存文件到：
%1

%2</source>
        <translation>ファイルを保存できません：
%1

%2</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存。</source>
        <translation>録画は失われていません。別の保存場所を選んでください。</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存；取消则保存到：
%1</source>
        <translation>録画は失われていません。別の保存場所を選んでください。キャンセルすると次の場所に保存されます：
%1</translation>
    </message>
    <message>
        <source>选择其他位置...</source>
        <translation>別の場所を選択...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>录制已保留</source>
        <translation>録画を保持しました</translation>
    </message>
    <message>
        <source>录制没有保存到所选的位置，已保存到：
%1</source>
        <translation>録画は選択した場所に保存されませんでした。次の場所に保存しました：
%1</translation>
    </message>
    <message>
        <source>录制无法保存到视频文件夹或主文件夹，暂时留在：
%1

临时文件夹会在关机后清空，请尽快把它复制到其他位置。</source>
        <translation>録画をビデオフォルダーにもホームフォルダーにも保存できませんでした。一時的に次の場所に残っています：
%1

一時フォルダーはシャットダウン時に空になります。早めに別の場所へコピーしてください。</translation>
    </message>
    <message>
        <source>录制提前结束</source>
        <translation>録画が途中で終了しました</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsWidget</name>
    <message>
        <source>🔍 正在检测...</source>
        <translation>🔍 検出中...</translation>
    </message>
    <message>
        <source>不使用摄像头</source>
        <translation>カメラを使用しない</translation>
    </message>
    <message>
        <source>✅ 检测到 %1 个摄像头</source>
        <translation>✅ %1 台のカメラを検出しました</translation>
    </message>
    <message>
        <source>❌ 未检测到摄像头</source>
        <translation>❌ カメラが見つかりません</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>プレビューに失敗しました</translation>
    </message>
    <message>
        <source>请先选择一个摄像头设备</source>
        <translation>先にカメラデバイスを選択してください</translation>
    </message>
    <message>
        <source>🔍 正在预览...</source>
        <translation>🔍 プレビュー中...</translation>
    </message>
    <message>
        <source>❌ 摄像头启动失败</source>
        <translation>❌ カメラを起動できません</translation>
    </message>
    <message>
        <source>无法获取摄像头图像帧！

请检查摄像头是否正常工作。</source>
        <translation>カメラの画像フレームを取得できません！

カメラが正常に動作しているか確認してください。</translation>
    </message>
    <message>
        <source>❌ 预览失败</source>
        <translation>❌ プレビュー失敗</translation>
    </message>
    <message>
        <source>✅ 预览成功</source>
        <translation>✅ プレビュー成功</translation>
    </message>
    <message>
        <source>📹 摄像头预览</source>
        <translation>📹 カメラのプレビュー</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>🔍 正在检测编码器...</source>
        <translation>🔍 エンコーダーを検出中...</translation>
    </message>
    <message>
        <source>🔍 正在测试 %1 ...</source>
        <translation>🔍 %1 をテスト中 ...</translation>
    </message>
    <message>
        <source>
可用：%1</source>
        <translation>
利用可能：%1</translation>
    </message>
    <message>
        <source>❌ 未检测到任何可用编码器</source>
        <translation>❌ 利用できるエンコーダーが見つかりません</translation>
    </message>
    <message>
        <source>✅ 推荐：%1</source>
        <translation>✅ おすすめ：%1</translation>
    </message>
    <message>
        <source>ℹ️ 硬件编码不可用，将使用 CPU编码</source>
        <translation>ℹ️ ハードウェアエンコードは利用できません。CPU エンコードを使用します</translation>
    </message>
    <message>
        <source>✅ 当前：%1</source>
        <translation>✅ 現在：%1</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>現在：%1</translation>
    </message>
    <message>
        <source>🎬 视频质量</source>
        <translation>🎬 動画の画質</translation>
    </message>
    <message>
        <source>清晰（文件较大，质量最好）</source>
        <translation>高画質（ファイル大、画質最高）</translation>
    </message>
    <message>
        <source>均衡（推荐，文件适中）</source>
        <translation>バランス（おすすめ、ファイル中）</translation>
    </message>
    <message>
        <source>压缩（文件最小，质量稍降）</source>
        <translation>圧縮（ファイル最小、画質やや低）</translation>
    </message>
    <message>
        <source>🔊 录制声音</source>
        <translation>🔊 録音</translation>
    </message>
    <message>
        <source>静音（无声音）</source>
        <translation>ミュート（音声なし）</translation>
    </message>
    <message>
        <source>系统声音（推荐）</source>
        <translation>システム音声（おすすめ）</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>系统声音 + 麦克风</source>
        <translation>システム音声 + マイク</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>マイクを検出</translation>
    </message>
    <message>
        <source>录音测试</source>
        <translation>録音テスト</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>未检测</source>
        <translation>未検出</translation>
    </message>
    <message>
        <source>📼 输出格式</source>
        <translation>📼 出力形式</translation>
    </message>
    <message>
        <source>MP4 视频（推荐，兼容性好）</source>
        <translation>MP4 動画（おすすめ、互換性が高い）</translation>
    </message>
    <message>
        <source>MKV 视频（高级，可靠性更好）</source>
        <translation>MKV 動画（上級者向け、信頼性が高い）</translation>
    </message>
    <message>
        <source>GIF 动图（仅区域录制）</source>
        <translation>GIF アニメーション（範囲録画のみ）</translation>
    </message>
    <message>
        <source>🎨 GIF 高级设置</source>
        <translation>🎨 GIF の詳細設定</translation>
    </message>
    <message>
        <source>GIF 最大宽度：</source>
        <translation>GIF の最大幅：</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>(0 = 不限制，原始尺寸)</source>
        <translation>(0 = 制限なし、元のサイズ)</translation>
    </message>
    <message>
        <source>启用高质量调色板（色彩更好，文件稍大）</source>
        <translation>高画質パレットを有効にする（色が良く、ファイルがやや大きい）</translation>
    </message>
    <message>
        <source>💡 说明：
• 限制宽度可以减小 GIF 文件大小
• 高质量调色板会让 GIF 色彩更丰富，但文件稍大
• 0（不限制）会根据视频质量自动选择最佳分辨率
  - 压缩: 最大 800px
  - 均衡: 最大 1280px (推荐)
  - 清晰: 最大 1920px</source>
        <translation>💡 説明：
• 幅を制限すると GIF ファイルを小さくできます
• 高画質パレットは GIF の色を豊かにしますが、ファイルがやや大きくなります
• 0（制限なし）は動画の画質に応じて最適な解像度を自動で選びます
  - 圧縮: 最大 800px
  - バランス: 最大 1280px (おすすめ)
  - 高画質: 最大 1920px</translation>
    </message>
    <message>
        <source>🎯 录制模式</source>
        <translation>🎯 録画モード</translation>
    </message>
    <message>
        <source>区域录制（选择特定区域）</source>
        <translation>範囲録画（特定の範囲を選択）</translation>
    </message>
    <message>
        <source>全屏录制（整个屏幕）</source>
        <translation>全画面録画（画面全体）</translation>
    </message>
    <message>
        <source>🎞️ 帧率（每秒帧数）</source>
        <translation>🎞️ フレームレート（1 秒あたりのフレーム数）</translation>
    </message>
    <message>
        <source>帧率：</source>
        <translation>フレームレート：</translation>
    </message>
    <message>
        <source>6fps（超低帧率，文件最小）</source>
        <translation>6fps（超低フレームレート、ファイル最小）</translation>
    </message>
    <message>
        <source>10 fps（省性能）</source>
        <translation>10 fps（省パフォーマンス）</translation>
    </message>
    <message>
        <source>15 fps（✨视频推荐，清晰流畅）</source>
        <translation>15 fps（✨動画におすすめ、鮮明でスムーズ）</translation>
    </message>
    <message>
        <source>20 fps（更流畅）</source>
        <translation>20 fps（よりスムーズ）</translation>
    </message>
    <message>
        <source>30 fps（最流畅，高性能）</source>
        <translation>30 fps（最もスムーズ、高性能）</translation>
    </message>
    <message>
        <source>💡 提示：15fps适合大多数场景，音视频自动同步保证流畅</source>
        <translation>💡 ヒント：通常は 15fps で十分、音声も自動で同期</translation>
    </message>
    <message>
        <source>禁用自适应帧率（强制保持设定帧率）</source>
        <translation>フレームレートを固定（自動調整しない）</translation>
    </message>
    <message>
        <source>默认情况下，如果系统性能不足，会自动降低帧率以保证录制流畅。
启用此选项可强制保持设定的帧率，但可能导致掉帧或卡顿。
推荐：性能较好的电脑可以启用此选项以获得稳定帧率。</source>
        <translation>既定では、システムの性能が不足すると録画をスムーズに保つためにフレームレートを自動で下げます。
このオプションを有効にすると設定したフレームレートを強制的に維持しますが、フレーム落ちやカクつきが起きる場合があります。
おすすめ：性能の高い PC では有効にすると安定したフレームレートが得られます。</translation>
    </message>
    <message>
        <source>优先使用硬件编码（推荐，降低CPU占用）</source>
        <translation>ハードウェアエンコード優先（おすすめ、CPU 負荷減）</translation>
    </message>
    <message>
        <source>如遇花屏/黑屏/启动失败，可关闭后使用兼容模式（CPU编码）</source>
        <translation>画面の乱れ/黒画面/起動失敗が起きる場合は、オフにして互換モード（CPU エンコード）を使ってください</translation>
    </message>
    <message>
        <source>🔍 检测可用编码器</source>
        <translation>🔍 エンコーダーを検出</translation>
    </message>
    <message>
        <source>录制效果</source>
        <translation>録画の効果</translation>
    </message>
    <message>
        <source>录制时显示鼠标光标</source>
        <translation>録画時にマウスカーソルを表示</translation>
    </message>
    <message>
        <source>在录制的视频中绘制鼠标光标，关闭后视频中不显示鼠标</source>
        <translation>録画した動画にマウスカーソルを描画します。オフにすると動画にマウスは表示されません</translation>
    </message>
    <message>
        <source>录制时显示鼠标点击位置（圆圈动画）</source>
        <translation>録画時にマウスのクリック位置を表示（円のアニメーション）</translation>
    </message>
    <message>
        <source>录制时显示键盘按键（底部居中大字显示）</source>
        <translation>録画時にキー入力を表示（下部中央に大きな文字で表示）</translation>
    </message>
    <message>
        <source>全屏录制时显示快捷键提示窗口</source>
        <translation>全画面録画時にショートカットキーのヒントウィンドウを表示</translation>
    </message>
    <message>
        <source>全屏录制时显示控制工具栏（不被录入）</source>
        <translation>全画面録画時にコントロールツールバーを表示（録画されません）</translation>
    </message>
    <message>
        <source>📸 录制时截图</source>
        <translation>📸 録画中のスクリーンショット</translation>
    </message>
    <message>
        <source>录制时允许截图</source>
        <translation>録画中のスクリーンショットを許可</translation>
    </message>
    <message>
        <source>💡 说明：
• ✅ 截图UI会被录制到视频中
• ✅ 适合制作软件教程
• ⚠️ 视频标注功能将不可用</source>
        <translation>💡 説明：
• ✅ スクリーンショットの UI も動画に録画されます
• ✅ ソフトウェアのチュートリアル作成に適しています
• ⚠️ 動画への注釈機能は使えなくなります</translation>
    </message>
    <message>
        <source>📹 摄像头（画中画）</source>
        <translation>📹 カメラ（ピクチャー・イン・ピクチャー）</translation>
    </message>
    <message>
        <source>启用画中画（仅全屏录制）</source>
        <translation>ピクチャー・イン・ピクチャーを有効にする（全画面録画のみ）</translation>
    </message>
    <message>
        <source>选择摄像头:</source>
        <translation>カメラを選択:</translation>
    </message>
    <message>
        <source>请先检测摄像头</source>
        <translation>先にカメラを検出してください</translation>
    </message>
    <message>
        <source>🔍 检测摄像头</source>
        <translation>🔍 カメラを検出</translation>
    </message>
    <message>
        <source>👁️ 预览摄像头</source>
        <translation>👁️ プレビュー</translation>
    </message>
    <message>
        <source>🔉 音量控制</source>
        <translation>🔉 音量調整</translation>
    </message>
    <message>
        <source>🔊 系统声音:</source>
        <translation>🔊 システム音声:</translation>
    </message>
    <message>
        <source>🎤 麦克风:</source>
        <translation>🎤 マイク:</translation>
    </message>
    <message>
        <source>未检测（点击按钮检测可用编码器）</source>
        <translation>未検出（ボタンで検出）</translation>
    </message>
    <message>
        <source>❌ 麦克风权限未开启，请在系统设置中允许</source>
        <translation>❌ マイクへのアクセスが許可されていません。システム設定で許可してください</translation>
    </message>
    <message>
        <source>❌ 未检测到麦克风设备</source>
        <translation>❌ マイクが検出されません</translation>
    </message>
    <message>
        <source>🔍 正在检测麦克风...</source>
        <translation>🔍 マイクを検出しています...</translation>
    </message>
    <message>
        <source>✅ 已检测到：%1</source>
        <translation>✅ 検出されました：%1</translation>
    </message>
    <message>
        <source>🎙️ 正在录音测试...</source>
        <translation>🎙️ 録音テスト中...</translation>
    </message>
    <message>
        <source>❌ 录音测试启动失败</source>
        <translation>❌ 録音テストを開始できませんでした</translation>
    </message>
    <message>
        <source>❌ 录音测试超时</source>
        <translation>❌ 録音テストがタイムアウトしました</translation>
    </message>
    <message>
        <source>✅ 录音正常</source>
        <translation>✅ 録音は正常です</translation>
    </message>
    <message>
        <source>⚠️ 录音无声或失败</source>
        <translation>⚠️ 録音が無音か失敗しました</translation>
    </message>
    <message>
        <source>摄像头测试失败</source>
        <translation>カメラのテストに失敗しました</translation>
    </message>
    <message>
        <source>无法启动摄像头！

可能原因：
1. 摄像头被其他程序占用
2. 摄像头权限不足
3. 摄像头驱动异常</source>
        <translation>カメラを起動できません！

考えられる原因：
1. 他のプログラムがカメラを使用している
2. カメラへのアクセス権限がない
3. カメラのドライバーに問題がある</translation>
    </message>
    <message>
        <source>✅ 摄像头工作正常
📷 %1
📐 分辨率：%2 x %3</source>
        <translation>✅ カメラは正常に動作しています
📷 %1
📐 解像度：%2 x %3</translation>
    </message>
    <message>
        <source>h264_nvenc（NVIDIA GPU加速）</source>
        <translation>h264_nvenc（NVIDIA GPU アクセラレーション）</translation>
    </message>
    <message>
        <source>h264_qsv（Intel GPU加速）</source>
        <translation>h264_qsv（Intel GPU アクセラレーション）</translation>
    </message>
    <message>
        <source>h264_amf（AMD GPU加速）</source>
        <translation>h264_amf（AMD GPU アクセラレーション）</translation>
    </message>
    <message>
        <source>libx264（CPU编码）</source>
        <translation>libx264（CPU エンコード）</translation>
    </message>
</context>
<context>
    <name>RegionSelector</name>
    <message>
        <source>Shift:切格式 C:复制色值</source>
        <translation>Shift:形式切替 C:色値をコピー</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>クリップボードにコピーしました！</translation>
    </message>
    <message>
        <source>拖拽选区，C取色，Tab切换，ESC取消</source>
        <translation>ドラッグで範囲選択、C で色を取得、Tab で切替、ESC でキャンセル</translation>
    </message>
    <message>
        <source>Tab/滚轮切换，单击/Enter确认，ESC取消</source>
        <translation>Tab/ホイールで切替、クリック/Enter で確定、ESC でキャンセル</translation>
    </message>
    <message>
        <source>拖拽选择区域，ESC取消</source>
        <translation>ドラッグで範囲を選択、ESC でキャンセル</translation>
    </message>
    <message>
        <source>拖拽边框调整，ESC取消</source>
        <translation>枠をドラッグして調整、ESC でキャンセル</translation>
    </message>
    <message>
        <source>无检测</source>
        <translation>検出なし</translation>
    </message>
    <message>
        <source>仅元素模式</source>
        <translation>要素モードのみ</translation>
    </message>
    <message>
        <source>仅窗口模式</source>
        <translation>ウィンドウモードのみ</translation>
    </message>
    <message>
        <source>检测模式: %1</source>
        <translation>検出モード: %1</translation>
    </message>
    <message>
        <source>拖拽选区，ESC取消</source>
        <translation>ドラッグで範囲選択、ESC でキャンセル</translation>
    </message>
    <message>
        <source>·Tab切换</source>
        <translation>・Tab で切替</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>暂停录制</source>
        <translation>録画を一時停止</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>恢复鼠标穿透（按Esc）</source>
        <translation>マウスのクリック透過を戻す（Esc キー）</translation>
    </message>
    <message>
        <source>直线标注</source>
        <translation>直線注釈</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>矢印注釈</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>円注釈</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>四角形注釈</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>注釈を元に戻す</translation>
    </message>
    <message>
        <source>⚪ 准备录制</source>
        <translation>⚪ 録画準備</translation>
    </message>
    <message>
        <source>🔴 录制中</source>
        <translation>🔴 録画中</translation>
    </message>
    <message>
        <source>⏸️ 已暂停</source>
        <translation>⏸️ 一時停止中</translation>
    </message>
    <message>
        <source>恢复录制</source>
        <translation>録画を再開</translation>
    </message>
    <message>
        <source>⏳ 正在处理...</source>
        <translation>⏳ 処理中...</translation>
    </message>
    <message>
        <source>恢复鼠标穿透</source>
        <translation>マウスのクリック透過を戻す</translation>
    </message>
    <message>
        <source>拖拽选区，Tab切换，ESC取消</source>
        <translation>ドラッグで範囲選択、Tab で切替、ESC でキャンセル</translation>
    </message>
</context>
<context>
    <name>ReplyErrorText</name>
    <message>
        <source>请求无效</source>
        <translation>無効なリクエスト</translation>
    </message>
    <message>
        <source>认证失败</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>访问被拒绝</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>地址不存在</source>
        <translation>アドレスが存在しません</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
    <message>
        <source>请求内容过大</source>
        <translation>リクエストが大きすぎます</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>リクエストが多すぎます</translation>
    </message>
    <message>
        <source>服务器内部错误</source>
        <translation>サーバー内部エラー</translation>
    </message>
    <message>
        <source>网关错误</source>
        <translation>ゲートウェイエラー</translation>
    </message>
    <message>
        <source>服务暂时不可用</source>
        <translation>サービスは一時的に利用できません</translation>
    </message>
    <message>
        <source>网关超时</source>
        <translation>ゲートウェイタイムアウト</translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation>サーバーエラー</translation>
    </message>
    <message>
        <source>请求被拒绝</source>
        <translation>リクエストが拒否されました</translation>
    </message>
    <message>
        <source>服务器返回 HTTP %1（%2）</source>
        <translation>サーバーが HTTP %1 を返しました（%2）</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查服务地址和端口</source>
        <translation>接続が拒否されました。サービスのアドレスとポートを確認してください</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>サーバーが接続を閉じました</translation>
    </message>
    <message>
        <source>找不到服务器，请检查服务地址</source>
        <translation>サーバーが見つかりません。サービスのアドレスを確認してください</translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation>サーバーへの接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>服务器在规定时间内没有响应</source>
        <translation>サービスが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>SSL 接続に失敗しました。ネットワーク環境を確認してください</translation>
    </message>
    <message>
        <source>网络连接中断</source>
        <translation>ネットワーク接続が中断されました</translation>
    </message>
    <message>
        <source>重定向次数过多，请检查服务地址</source>
        <translation>リダイレクトが多すぎます。サービスのアドレスを確認してください</translation>
    </message>
    <message>
        <source>不支持的地址协议，请检查服务地址</source>
        <translation>サポートされていないアドレスのプロトコルです。サービスのアドレスを確認してください</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接</source>
        <translation>プロキシサーバー経由で接続できません</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>サーバーの応答を読み取れません</translation>
    </message>
    <message>
        <source>网络连接失败（错误 %1）</source>
        <translation>ネットワーク接続に失敗しました（エラー %1）</translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <source>下划线 (_)</source>
        <translation>アンダースコア (_)</translation>
    </message>
    <message>
        <source>短横线 (-)</source>
        <translation>ハイフン (-)</translation>
    </message>
    <message>
        <source>点号 (.)</source>
        <translation>ピリオド (.)</translation>
    </message>
    <message>
        <source>空格 ( )</source>
        <translation>スペース ( )</translation>
    </message>
    <message>
        <source>无分隔符</source>
        <translation>区切りなし</translation>
    </message>
    <message>
        <source>文件名前缀：</source>
        <translation>ファイル名の接頭辞：</translation>
    </message>
    <message>
        <source>分隔符：</source>
        <translation>区切り文字：</translation>
    </message>
    <message>
        <source>日期格式：</source>
        <translation>日付形式：</translation>
    </message>
    <message>
        <source>💡 预览：</source>
        <translation>💡 プレビュー：</translation>
    </message>
    <message>
        <source>图片保存设置</source>
        <translation>画像の保存設定</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg)</source>
        <translation>JPEG 画像 (*.jpg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>WebP 画像 (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>GIF 图片 (*.gif)</source>
        <translation>GIF 画像 (*.gif)</translation>
    </message>
    <message>
        <source>默认保存格式：</source>
        <translation>既定の保存形式：</translation>
    </message>
    <message>
        <source>图片质量：</source>
        <translation>画質：</translation>
    </message>
    <message>
        <source>提示：仅对 JPEG 和 WebP 格式有效。质量越高，图片越清晰，文件越大。双击滑块恢复默认值（90%）。</source>
        <translation>ヒント：JPEG と WebP 形式のみ有効です。画質が高いほど画像は鮮明になり、ファイルは大きくなります。スライダーをダブルクリックすると既定値（90%）に戻ります。</translation>
    </message>
    <message>
        <source>Skarbo_截图</source>
        <translation>Skarbo_截图</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用各功能的默认前缀（如 Skarbo_screenshot）</source>
        <translation>💡 接頭辞が空のときは、各機能の既定の接頭辞（Skarbo_screenshot など）を使います</translation>
    </message>
    <message>
        <source>📁 视频保存设置</source>
        <translation>📁 動画の保存設定</translation>
    </message>
    <message>
        <source>Skarbo_录屏</source>
        <translation>Skarbo_录屏</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用默认前缀：Skarbo_录屏</source>
        <translation>💡 接頭辞が空のときは、既定の接頭辞を使います：Skarbo_录屏</translation>
    </message>
    <message>
        <source>历史截图管理</source>
        <translation>スクリーンショット履歴の管理</translation>
    </message>
    <message>
        <source>不保留</source>
        <translation>保持しない</translation>
    </message>
    <message>
        <source>永久保留</source>
        <translation>無期限に保持</translation>
    </message>
    <message>
        <source>保留一周</source>
        <translation>1 週間保持</translation>
    </message>
    <message>
        <source>保留一个月</source>
        <translation>1 か月保持</translation>
    </message>
    <message>
        <source>保留三个月</source>
        <translation>3 か月保持</translation>
    </message>
    <message>
        <source>历史保留策略：</source>
        <translation>履歴の保持ポリシー：</translation>
    </message>
    <message>
        <source>💡 设置后，打开历史截图浏览时会自动在后台清理超期的截图文件</source>
        <translation>💡 設定後、スクリーンショット履歴を開くと期限切れのファイルがバックグラウンドで自動的に削除されます</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>确认替换</source>
        <translation>置き換えの確認</translation>
    </message>
    <message>
        <source>“%1”已存在。
要替换它吗？</source>
        <translation>“%1”は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>所在文件夹：%1
替换后原来的文件将无法恢复。</source>
        <translation>フォルダー：%1
置き換えると元のファイルは復元できません。</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>另选文件名</source>
        <translation>別の名前を選ぶ</translation>
    </message>
    <message>
        <source>无法把图片写成这种格式。</source>
        <translation>画像をこの形式で書き出せません。</translation>
    </message>
    <message>
        <source>磁盘空间已满。</source>
        <translation>ディスクの空き容量がありません。</translation>
    </message>
    <message>
        <source>文件超过了这个位置允许的大小。</source>
        <translation>ファイルがこの場所で許可されているサイズを超えています。</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>このフォルダーにファイルを書き込む権限がありません。</translation>
    </message>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>この場所は読み取り専用です（読み取り専用のディスクまたはマウント）。ファイルを書き込めません。</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>このフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>原因不明。</source>
        <translation>原因は不明です。</translation>
    </message>
    <message>
        <source>系统的说明：%1</source>
        <translation>システムからの説明: %1</translation>
    </message>
    <message>
        <source>无法写入：%1
原因：%2

图片没有丢失，请另选一个位置保存。</source>
        <translation>書き込めませんでした: %1
原因: %2

画像は失われていません。別の場所を選んで保存してください。</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>录制区域未设置</source>
        <translation>録画範囲が設定されていません</translation>
    </message>
    <message>
        <source>输出路径未设置</source>
        <translation>出力パスが設定されていません</translation>
    </message>
    <message>
        <source>无法启动视频编码器</source>
        <translation>動画エンコーダーを起動できません</translation>
    </message>
    <message>
        <source>未检测到摄像头，无法启用画中画录制。
请连接摄像头后重试。</source>
        <translation>カメラが見つからないため、ピクチャー・イン・ピクチャー録画を有効にできません。
カメラを接続してから再試行してください。</translation>
    </message>
    <message>
        <source>性能警告</source>
        <translation>パフォーマンスの警告</translation>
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
        <translation>全画面録画中ですが、ハードウェアエンコーダーが設定されていません。

現在の状態：
• 録画解像度：%1x%2
• エンコーダー：CPU ソフトウェアエンコード（libx264）
• 予想される結果：システムのカクつき、フレームレートの低下

強くおすすめします：
1. 設定 → 録画設定 → 🔍 利用可能なエンコーダーを検出 をクリック
2. グラフィックドライバーが最新か確認（NVIDIA/Intel/AMD）
3. または全画面録画の代わりに範囲録画を使用

それでも録画する場合は、フレームレートを 15fps に下げ、動画の画質を「圧縮」にすることをおすすめします</translation>
    </message>
    <message>
        <source>处理中: %1/%2秒</source>
        <translation>処理中: %1/%2 秒</translation>
    </message>
    <message>
        <source>未获得麦克风权限，无法录制麦克风声音。

请在系统的声音设置中确认输入设备可用，并允许 Skarbo 或 ffmpeg 访问麦克风。

修改后请重启应用再试。</source>
        <translation>マイクの権限がないため、マイクの音声を録音できません。

システムのサウンド設定で入力デバイスが使用可能か確認し、Skarbo または ffmpeg にマイクへのアクセスを許可してください。

変更後、アプリを再起動してもう一度お試しください。</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制已停止。已录制的内容会被保留。</source>
        <translation>動画エンコーダー（ffmpeg）が予期せず終了したため、録画を停止しました。録画済みの内容は保持されます。</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>请稍候...
组件下载完成后即可使用录屏功能。</source>
        <translation>しばらくお待ちください...
コンポーネントのダウンロード完了後に画面録画を使用できます。</translation>
    </message>
    <message>
        <source>下载录制组件</source>
        <translation>録画コンポーネントのダウンロード</translation>
    </message>
    <message>
        <source>屏幕录制功能需要下载视频编码工具（约 94MB）</source>
        <translation>画面録画機能には動画エンコードツール（約 94MB）のダウンロードが必要です</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>ダウンロードは一度だけで、以後はオフラインで使えます

ダウンロード中も他の機能を使えます。完了したらお知らせします。</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>今すぐダウンロード</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>後でダウンロード</translation>
    </message>
    <message>
        <source>没有录制任何帧</source>
        <translation>フレームが 1 つも録画されませんでした</translation>
    </message>
    <message>
        <source>视频分段合并失败</source>
        <translation>動画セグメントの結合に失敗しました</translation>
    </message>
    <message>
        <source>

已录制的分段保存在：
%1</source>
        <translation>

録画済みのセグメントの保存先：
%1</translation>
    </message>
    <message>
        <source>视频文件生成失败</source>
        <translation>動画ファイルの生成に失敗しました</translation>
    </message>
    <message>
        <source>视频处理失败</source>
        <translation>動画の処理に失敗しました</translation>
    </message>
    <message>
        <source>正在处理视频...</source>
        <translation>動画を処理中...</translation>
    </message>
    <message>
        <source>处理完成</source>
        <translation>処理完了</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>処理に失敗しました</translation>
    </message>
    <message>
        <source>正在转码GIF...</source>
        <translation>GIF に変換中...</translation>
    </message>
    <message>
        <source>无法启动GIF转码</source>
        <translation>GIF 変換を開始できません</translation>
    </message>
    <message>
        <source>内存</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>GIF转码失败：内存不足

建议：
1. 录制时长控制在60秒以内
2. 降低录制分辨率
3. 关闭其他占用内存的程序
4. 使用MP4格式代替GIF</source>
        <translation>GIF 変換に失敗しました：メモリ不足

おすすめ：
1. 録画時間を 60 秒以内にする
2. 録画解像度を下げる
3. メモリを使う他のプログラムを閉じる
4. GIF の代わりに MP4 形式を使う</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>GIF转码失败：参数错误

可能是视频格式不兼容，请尝试重新录制</source>
        <translation>GIF 変換に失敗しました：パラメーターエラー

動画形式に互換性がない可能性があります。もう一度録画してください</translation>
    </message>
    <message>
        <source>GIF转码失败

错误代码: %1</source>
        <translation>GIF 変換に失敗しました

エラーコード: %1</translation>
    </message>
    <message>
        <source>GIF转码失败：输出文件为空</source>
        <translation>GIF 変換に失敗しました：出力ファイルが空です</translation>
    </message>
    <message>
        <source>GIF转码完成</source>
        <translation>GIF 変換完了</translation>
    </message>
    <message>
        <source>GIF转码失败</source>
        <translation>GIF 変換に失敗しました</translation>
    </message>
    <message>
        <source>正在处理音视频...</source>
        <translation>音声と動画を処理中...</translation>
    </message>
    <message>
        <source>正在处理双音频混合...</source>
        <translation>2 つの音声をミックス中...</translation>
    </message>
    <message>
        <source>视频处理完成</source>
        <translation>動画の処理が完了しました</translation>
    </message>
    <message>
        <source>摄像头预热失败，无法开启画中画录制。</source>
        <translation>カメラの準備に失敗したため、ピクチャー・イン・ピクチャー録画を開始できません。</translation>
    </message>
    <message>
        <source>无法启动摄像头，画中画录制失败。
请检查摄像头是否被其他程序占用。</source>
        <translation>カメラを起動できないため、ピクチャー・イン・ピクチャー録画に失敗しました。
カメラが他のプログラムで使用中でないか確認してください。</translation>
    </message>
    <message>
        <source>摄像头启动失败，无法开启画中画录制。
请检查摄像头是否被其他程序占用。</source>
        <translation>カメラの起動に失敗したため、ピクチャー・イン・ピクチャー録画を開始できません。
カメラが他のプログラムで使用中でないか確認してください。</translation>
    </message>
    <message>
        <source>

没有可以保留的录制内容。</source>
        <translation>

保存できる録画内容はありません。</translation>
    </message>
    <message>
        <source>

已录制的视频（%1 秒）保存在：
%2</source>
        <translation>

録画された動画（%1 秒）の保存先：
%2</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制已停止。已录制的内容会被保留。</source>
        <translation>ディスクの空き容量がないため動画を書き込めず、録画を停止しました。録画済みの内容は保持されます。</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存：只保存了 %1 秒，共录制 %2 秒。</source>
        <translation>動画エンコーダー（ffmpeg）が停止時に応答しなかったため、録画の最後は保存されませんでした：録画した %2 秒のうち %1 秒のみ保存されました。</translation>
    </message>
    <message>
        <source>磁盘空间已满。
%1</source>
        <translation>ディスクの空き容量がありません。
%1</translation>
    </message>
    <message>
        <source>已保存 %1 秒，共录制 %2 秒。</source>
        <translation>録画した %2 秒のうち %1 秒を保存しました。</translation>
    </message>
    <message>
        <source>共录制 %1 秒。</source>
        <translation>録画時間は %1 秒です。</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制提前结束。</source>
        <translation>ディスクの空き容量がなくなり、ビデオを書き込めなくなったため、録画は途中で終了しました。</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制提前结束。</source>
        <translation>ビデオエンコーダー（ffmpeg）が予期せず終了したため、録画は途中で終了しました。</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存。</source>
        <translation>停止時にビデオエンコーダー（ffmpeg）が応答しなかったため、録画の最後は保存されませんでした。</translation>
    </message>
    <message>
        <source>磁盘空间已满，录制的结尾没有写入。</source>
        <translation>ディスクの空き容量がないため、録画の最後を書き込めませんでした。</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）出错，录制的结尾没有保存。</source>
        <translation>ビデオエンコーダー（ffmpeg）でエラーが発生したため、録画の最後は保存されませんでした。</translation>
    </message>
    <message>
        <source>

录制的视频暂时无法读取，已保留在：
%1</source>
        <translation>

録画したビデオは現在読み取れませんが、次の場所に保管されています：
%1</translation>
    </message>
    <message>
        <source>音视频混合失败</source>
        <translation>音声とビデオの合成に失敗しました</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上（显示器已断开或分辨率已改变），录制已自动停止。</source>
        <translation>録画範囲がどのディスプレイにも表示されなくなったため（ディスプレイの切断または解像度の変更）、録画を自動的に停止しました。</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditWindow</name>
    <message>
        <source>序号已重置为 1</source>
        <translation>番号を 1 にリセットしました</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>太さ: %1px</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR 処理中</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>前回の文字認識がまだ終わっていません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>OCR モデルのダウンロード</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>OCR 文字認識機能にはモデルファイル（約 18MB）のダウンロードが必要です</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>OCR 文字認識機能は一時的に利用できません</translation>
    </message>
    <message>
        <source>❌ 识别失败：</source>
        <translation>❌ 認識に失敗しました：</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置</source>
        <translation>❌ クラウド認識の利用枠を使い切りました。明日リセットされます</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>OCR 認識に失敗しました</translation>
    </message>
    <message>
        <source>❌ 未识别到文字</source>
        <translation>❌ 文字が認識されませんでした</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>機能を利用できません</translation>
    </message>
    <message>
        <source>二维码/条形码识别功能需要 libzbar.so.0。
请确保该文件位于程序目录中。</source>
        <translation>QR コード/バーコード認識機能には libzbar.so.0 が必要です。
このファイルがプログラムのフォルダーにあることを確認してください。</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>認識結果</translation>
    </message>
    <message>
        <source>未检测到二维码或条形码。</source>
        <translation>QR コードまたはバーコードが見つかりませんでした。</translation>
    </message>
    <message>
        <source>LaTeX公式提取</source>
        <translation>LaTeX 数式の抽出</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>本日の無料枠を使い切りました。明日リセットされます</translation>
    </message>
    <message>
        <source>表格提取</source>
        <translation>表の抽出</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>翻訳に失敗しました</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>スクリーンショットのデータが無効です。もう一度撮影してからお試しください。</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR 処理中です。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，翻译失败，明日重置</source>
        <translation>❌ クラウド認識の利用枠を使い切ったため翻訳に失敗しました。明日リセットされます</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>OCR 認識完了</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>文字が認識されませんでした</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ 認識したテキストをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>已自动切换</source>
        <translation>自動で切り替えました</translation>
    </message>
    <message>
        <source>Skarbo AI 额度已用完，已切换到本地 OCR</source>
        <translation>Skarbo AI の利用枠を使い切ったため、ローカル OCR に切り替えました</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 不可用，降级失败</source>
        <translation>❌ ローカル OCR を利用できないため、切り替えに失敗しました</translation>
    </message>
    <message>
        <source>降级失败</source>
        <translation>切り替えに失敗しました</translation>
    </message>
    <message>
        <source>本地 OCR 不可用</source>
        <translation>ローカル OCR を利用できません</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 失败：</source>
        <translation>❌ ローカル OCR に失敗しました：</translation>
    </message>
    <message>
        <source>❌ </source>
        <translation>❌ </translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>翻訳結果</translation>
    </message>
    <message>
        <source>❌ OCR 额度已用完且本地 OCR 不可用</source>
        <translation>❌ OCR の利用枠を使い切り、ローカル OCR も利用できません</translation>
    </message>
    <message>
        <source>
⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ クラウド翻訳の利用枠を使い切ったため、ローカル OCR の認識結果を表示しています。明日リセットされます</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>解説結果</translation>
    </message>
    <message>
        <source>
⚠ 云端解读配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ クラウド解説の利用枠を使い切ったため、ローカル OCR の認識結果を表示しています。明日リセットされます</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>LLM 解説</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，解读失败，明日重置</source>
        <translation>❌ クラウド認識の利用枠を使い切ったため解説に失敗しました。明日リセットされます</translation>
    </message>
    <message>
        <source>
⚠ 已开始新的 AI 请求，此窗口的请求已停止</source>
        <translation>
⚠ 新しい AI リクエストが開始されたため、このウィンドウのリクエストは停止しました</translation>
    </message>
    <message>
        <source>文字超出截图范围：图片中只保留开头放得下的部分，以“…”结尾</source>
        <translation>テキストがスクリーンショットからはみ出しています：画像には収まる先頭部分だけが残り、末尾は「…」になります</translation>
    </message>
</context>
<context>
    <name>ScreenshotSettingsWidget</name>
    <message>
        <source>截图设置</source>
        <translation>スクリーンショット設定</translation>
    </message>
    <message>
        <source>遮罩透明度：</source>
        <translation>マスクの透明度：</translation>
    </message>
    <message>
        <source>无（不框选）</source>
        <translation>なし（枠を選択しない）</translation>
    </message>
    <message>
        <source>仅窗口模式（快速）</source>
        <translation>ウィンドウモードのみ（高速）</translation>
    </message>
    <message>
        <source>仅元素模式（精细）</source>
        <translation>要素モードのみ（精密）</translation>
    </message>
    <message>
        <source>窗口检测：</source>
        <translation>ウィンドウ検出：</translation>
    </message>
    <message>
        <source>全屏截图（按快捷键直接截取整个屏幕）</source>
        <translation>全画面スクリーンショット（ショートカットキーで画面全体を直接撮影）</translation>
    </message>
    <message>
        <source>启用后，按下截图快捷键将直接截取整个屏幕，
而不是显示区域选择工具。</source>
        <translation>有効にすると、スクリーンショットのショートカットキーで範囲選択ツールを表示せずに、
画面全体を直接撮影します。</translation>
    </message>
    <message>
        <source>允许跨屏截图</source>
        <translation>複数画面にまたがるスクリーンショットを許可</translation>
    </message>
    <message>
        <source>启用后，截图区域可跨越多个屏幕。
关闭时，只能在鼠标所在的屏幕上截图（推荐多屏不同缩放比例时关闭）。</source>
        <translation>有効にすると、スクリーンショット範囲が複数の画面にまたがれます。
オフのときは、マウスのある画面でのみ撮影できます（画面ごとに拡大率が異なる場合はオフがおすすめ）。</translation>
    </message>
    <message>
        <source>自由选区</source>
        <translation>自由選択</translation>
    </message>
    <message>
        <source>固定比例</source>
        <translation>比率固定</translation>
    </message>
    <message>
        <source>固定尺寸（印章模式）</source>
        <translation>サイズ固定（スタンプモード）</translation>
    </message>
    <message>
        <source>选区模式：</source>
        <translation>選択モード：</translation>
    </message>
    <message>
        <source>自由选区：自由拖拽选择任意大小
固定比例：拖拽时保持宽高比
固定尺寸：点击即放置固定大小的截图框</source>
        <translation>自由選択：ドラッグで任意のサイズを選択
比率固定：ドラッグ中に縦横比を維持
サイズ固定：クリックで固定サイズのスクリーンショット枠を配置</translation>
    </message>
    <message>
        <source>1:1（正方形）</source>
        <translation>1:1（正方形）</translation>
    </message>
    <message>
        <source>9:16（竖屏）</source>
        <translation>9:16（縦向き）</translation>
    </message>
    <message>
        <source>16:9（横屏）</source>
        <translation>16:9（横向き）</translation>
    </message>
    <message>
        <source>比例：</source>
        <translation>比率：</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>选择预设尺寸或输入自定义尺寸</source>
        <translation>プリセットサイズを選択するか、カスタムサイズを入力</translation>
    </message>
    <message>
        <source>启用拾色器</source>
        <translation>カラーピッカーを有効にする</translation>
    </message>
    <message>
        <source>启用后，截图时可以点击屏幕拾取颜色。
拾取的颜色会显示在截图的左上角。</source>
        <translation>有効にすると、スクリーンショット中に画面をクリックして色を取得できます。
取得した色はスクリーンショットの左上に表示されます。</translation>
    </message>
    <message>
        <source>复制后关闭窗口</source>
        <translation>コピー後にウィンドウを閉じる</translation>
    </message>
    <message>
        <source>启用后，按 Ctrl+C 或点击复制按钮时自动关闭窗口</source>
        <translation>有効にすると、Ctrl+C またはコピーボタンでウィンドウを自動的に閉じます</translation>
    </message>
    <message>
        <source>双击复制截图且关闭窗口</source>
        <translation>ダブルクリックでコピーして閉じる</translation>
    </message>
    <message>
        <source>启用后，在截图区域内双击会自动复制截图到剪贴板并关闭窗口</source>
        <translation>有効にすると、スクリーンショット範囲内をダブルクリックでクリップボードにコピーしてウィンドウを閉じます</translation>
    </message>
    <message>
        <source>截图保存提示窗口</source>
        <translation>保存時の通知</translation>
    </message>
    <message>
        <source>启用后，截图保存成功时显示系统通知</source>
        <translation>有効にすると、スクリーンショットの保存に成功したときにシステム通知を表示します</translation>
    </message>
    <message>
        <source>调整 HDR 截图的整体亮度

• 100%：默认亮度
• &lt;100%：降低亮度（解决过曝）
• &gt;100%：提高亮度（解决偏暗）

双击滑块恢复默认值</source>
        <translation>HDR スクリーンショット全体の明るさを調整

• 100%：既定の明るさ
• &lt;100%：明るさを下げる（白飛びを解消）
• &gt;100%：明るさを上げる（暗すぎを解消）

スライダーをダブルクリックで既定値に戻ります</translation>
    </message>
    <message>
        <source>HDR曝光补偿：</source>
        <translation>HDR 露出補正：</translation>
    </message>
    <message>
        <source>贴图设置</source>
        <translation>ピン留め設定</translation>
    </message>
    <message>
        <source>隐藏贴图边框（不显示蓝色发光边框）</source>
        <translation>ピン留めの枠を隠す（青い光る枠を表示しない）</translation>
    </message>
    <message>
        <source>启用后，创建的贴图窗口将不显示蓝色发光边框效果。</source>
        <translation>有効にすると、作成したピン留め画像に青い光る枠を表示しません。</translation>
    </message>
    <message>
        <source>大图自动缩放（超过屏幕70%时缩放）</source>
        <translation>大きな画像を自動縮小（画面の 70% を超える場合）</translation>
    </message>
    <message>
        <source>启用后，当贴图尺寸超过屏幕70%时，
会自动缩放并居中显示。</source>
        <translation>有効にすると、ピン留め画像が画面の 70% を超えるとき、
自動的に縮小して中央に表示します。</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>画像処理</translation>
    </message>
    <message>
        <source>启用 OCR 索引（可通过文字搜索历史截图）</source>
        <translation>OCR インデックス（文字で履歴を検索）</translation>
    </message>
    <message>
        <source>启用后，每次截图会在后台进行 OCR 识别，
提取图片中的文字并建立索引。</source>
        <translation>有効にすると、スクリーンショットのたびにバックグラウンドで OCR 認識を行い、
画像内の文字を抽出してインデックスを作成します。</translation>
    </message>
    <message>
        <source>裁剪容差：</source>
        <translation>許容差：</translation>
    </message>
    <message>
        <source>裁剪纯色边框时的颜色容差
值越大，裁剪越宽松</source>
        <translation>単色の枠を切り抜くときの色の許容差
値が大きいほど緩く切り抜きます</translation>
    </message>
    <message>
        <source>裁剪边距：</source>
        <translation>余白：</translation>
    </message>
    <message>
        <source>裁剪后在内容周围保留的边距</source>
        <translation>切り抜き後に内容の周りに残す余白</translation>
    </message>
    <message>
        <source>水印设置</source>
        <translation>透かしの設定</translation>
    </message>
    <message>
        <source>输入水印文字</source>
        <translation>透かしの文字を入力</translation>
    </message>
    <message>
        <source>水印文字：</source>
        <translation>テキスト：</translation>
    </message>
    <message>
        <source>点击选择水印颜色（支持透明度）</source>
        <translation>クリックして透かしの色を選択（透明度対応）</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>平铺（倾斜45°）</source>
        <translation>タイル（45° 傾斜）</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>边距：</source>
        <translation>余白：</translation>
    </message>
    <message>
        <source>平铺间距：</source>
        <translation>間隔：</translation>
    </message>
    <message>
        <source>同时添加日期时间</source>
        <translation>日時も追加</translation>
    </message>
    <message>
        <source>时间格式：</source>
        <translation>形式：</translation>
    </message>
    <message>
        <source>工具栏按钮</source>
        <translation>ツールバーのボタン</translation>
    </message>
    <message>
        <source>取消勾选可隐藏工具栏上对应按钮，使界面更简洁。
保存、复制、关闭按钮始终显示。</source>
        <translation>チェックを外すとツールバーの該当ボタンを隠し、画面をすっきりさせます。
保存、コピー、閉じるボタンは常に表示されます。</translation>
    </message>
    <message>
        <source>绘图工具：</source>
        <translation>描画ツール：</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>円</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>功能按钮：</source>
        <translation>機能ボタン：</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>裁剪边框</source>
        <translation>枠切り抜き</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>二维码识别</source>
        <translation>QR コード認識</translation>
    </message>
    <message>
        <source>AI下拉菜单</source>
        <translation>AI メニュー</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>AI功能独立按钮（勾选后直接显示在工具栏上）：</source>
        <translation>AI 機能の個別ボタン（チェックするとツールバーに直接表示）：</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>文字認識</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>表を抽出</translation>
    </message>
    <message>
        <source>LaTeX公式</source>
        <translation>LaTeX 数式</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>LLM 解説</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>AI チャット</translation>
    </message>
    <message>
        <source>选择水印颜色</source>
        <translation>透かしの色を選択</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>ScreenshotTool</name>
    <message>
        <source>未找到</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg)</source>
        <translation>JPEG 画像 (*.jpg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>WebP 画像 (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>スクリーンショットを保存</translation>
    </message>
    <message>
        <source>保存截图失败！</source>
        <translation>スクリーンショットの保存に失敗しました！</translation>
    </message>
    <message>
        <source>截图已保存</source>
        <translation>スクリーンショットを保存しました</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>保存しました：%1</translation>
    </message>
    <message>
        <source>截图保存成功</source>
        <translation>スクリーンショットを保存しました</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置
如需离线使用请勾选「仅本地服务」</source>
        <translation>❌ クラウド認識の利用枠を使い切りました。明日リセットされます
オフラインで使うには「ローカルサービスのみ」にチェックを入れてください</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>翻訳に失敗しました</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>スクリーンショットのデータが無効です。もう一度撮影してからお試しください。</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR 処理中です。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>保存贴图</source>
        <translation>ピン留め画像を保存</translation>
    </message>
    <message>
        <source>保存贴图失败！</source>
        <translation>ピン留め画像の保存に失敗しました！</translation>
    </message>
</context>
<context>
    <name>ScreenshotToolbar</name>
    <message>
        <source>切换到录制模式</source>
        <translation>録画モードに切り替え</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>円</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>裁剪纯色边框</source>
        <translation>単色の枠を切り抜く</translation>
    </message>
    <message>
        <source>滚动截图 (右键: 手动滚动)</source>
        <translation>スクロールスクリーンショット（右クリック: 手動スクロール）</translation>
    </message>
    <message>
        <source>识别二维码/条形码</source>
        <translation>QR コード/バーコードを認識</translation>
    </message>
    <message>
        <source>添加/取消水印
选中：显示水印
取消：隐藏水印</source>
        <translation>透かしの追加/解除
オン：透かしを表示
オフ：透かしを隠す</translation>
    </message>
    <message>
        <source>点击下拉箭头选择其他功能</source>
        <translation>ドロップダウン矢印をクリックして他の機能を選択</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>保存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>复制 (Ctrl+C)</source>
        <translation>コピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>关闭 (Esc)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <source>切换录制范围：区域/全屏</source>
        <translation>録画範囲の切替：範囲/全画面</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>切换录制格式：视频/GIF</source>
        <translation>録画形式の切替：動画/GIF</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>文字识别 (%1)</source>
        <translation>文字認識 (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>翻訳 (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>表を抽出 (%1)</translation>
    </message>
    <message>
        <source>提取LaTeX公式 (%1)</source>
        <translation>LaTeX 数式を抽出 (%1)</translation>
    </message>
    <message>
        <source>LLM解读 (%1)</source>
        <translation>LLM 解説 (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>AI チャット (%1)</translation>
    </message>
    <message>
        <source>贴图 (%1)</source>
        <translation>ピン留め (%1)</translation>
    </message>
    <message>
        <source>LLM翻译 (%1)</source>
        <translation>LLM 翻訳 (%1)</translation>
    </message>
    <message>
        <source>切换到截图模式</source>
        <translation>スクリーンショットモードに切り替え</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>LLM翻译</source>
        <translation>LLM 翻訳</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>表を抽出</translation>
    </message>
    <message>
        <source>提取LaTeX公式</source>
        <translation>LaTeX 数式を抽出</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>LLM 解説</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>AI チャット</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>番号注釈 [次: %1]（もう一度クリックでリセット）</translation>
    </message>
    <message>
        <source>自动滚动截图</source>
        <translation>自動スクロールスクリーンショット</translation>
    </message>
    <message>
        <source>手动滚动截图</source>
        <translation>手動スクロールスクリーンショット</translation>
    </message>
    <message>
        <source>🌐翻译 (%1)</source>
        <translation>🌐翻訳 (%1)</translation>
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
        <translation>📊表(%1)</translation>
    </message>
    <message>
        <source>🧮LaTeX(%1)</source>
        <translation>🧮LaTeX(%1)</translation>
    </message>
    <message>
        <source>💡解读(%1)</source>
        <translation>💡解説(%1)</translation>
    </message>
    <message>
        <source>💬AI对话(%1)</source>
        <translation>💬AI チャット(%1)</translation>
    </message>
    <message>
        <source>⚙ 设为默认操作</source>
        <translation>⚙ 既定の操作に設定</translation>
    </message>
    <message>
        <source>翻译(%1)</source>
        <translation>翻訳(%1)</translation>
    </message>
    <message>
        <source>表格(%1)</source>
        <translation>表(%1)</translation>
    </message>
    <message>
        <source>LaTeX(%1)</source>
        <translation>LaTeX(%1)</translation>
    </message>
    <message>
        <source>解读(%1)</source>
        <translation>解説(%1)</translation>
    </message>
    <message>
        <source>AI对话(%1)</source>
        <translation>AI チャット(%1)</translation>
    </message>
    <message>
        <source>序号标注</source>
        <translation>番号注釈</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>スクロールスクリーンショット</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>文字認識</translation>
    </message>
    <message>
        <source>添加/取消水印</source>
        <translation>透かしの追加/解除</translation>
    </message>
    <message>
        <source>选择其他功能</source>
        <translation>他の機能を選択</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ScrollingBorderWindow</name>
    <message>
        <source>滚轮扩展 ↕</source>
        <translation>ホイールで拡張 ↕</translation>
    </message>
    <message>
        <source>滚动区域</source>
        <translation>スクロール範囲</translation>
    </message>
</context>
<context>
    <name>ScrollingCapture</name>
    <message>
        <source>请手动滚动页面...</source>
        <translation>ページを手動でスクロールしてください...</translation>
    </message>
    <message>
        <source>%1 高度: %2 px</source>
        <translation>%1 高さ: %2 px</translation>
    </message>
    <message>
        <source>手动模式</source>
        <translation>手動モード</translation>
    </message>
    <message>
        <source>正在滚动截图...</source>
        <translation>スクロールスクリーンショット中...</translation>
    </message>
    <message>
        <source>停止滚动截图 (Enter)</source>
        <translation>スクロールスクリーンショットを停止 (Enter)</translation>
    </message>
    <message>
        <source>滚轮扩展区域 ↑↓微调 (Enter完成)</source>
        <translation>ホイールで範囲を拡張、↑↓で微調整（Enter で完了）</translation>
    </message>
    <message>
        <source>完成截图 (Enter)</source>
        <translation>スクリーンショットを完了 (Enter)</translation>
    </message>
    <message>
        <source>已扩展 %1 px (Enter完成)</source>
        <translation>%1 px 拡張しました（Enter で完了）</translation>
    </message>
    <message>
        <source>请将鼠标移回滚动区域上以继续</source>
        <translation>続行するにはマウスをスクロール領域の上に戻してください</translation>
    </message>
    <message>
        <source>请将鼠标移到滚动区域上开始截图（Esc 取消）</source>
        <translation>マウスをスクロール領域の上に移動すると開始します（Esc でキャンセル）</translation>
    </message>
</context>
<context>
    <name>ServiceConnectionTester</name>
    <message>
        <source>测试中...</source>
        <translation>テスト中...</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>接続テスト</translation>
    </message>
    <message>
        <source>测试失败</source>
        <translation>テスト失敗</translation>
    </message>
    <message>
        <source>测试成功</source>
        <translation>テスト成功</translation>
    </message>
    <message>
        <source>请先输入百度 API Key 和 Secret Key！</source>
        <translation>先に Baidu API Key と Secret Key を入力してください！</translation>
    </message>
    <message>
        <source>连接失败：
%1</source>
        <translation>接続に失敗しました：
%1</translation>
    </message>
    <message>
        <source>百度 OCR API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Baidu OCR API に接続しました！
設定は有効で、正常に使用できます。</translation>
    </message>
    <message>
        <source>百度表格识别 API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Baidu 表認識 API に接続しました！
設定は有効で、正常に使用できます。</translation>
    </message>
    <message>
        <source>百度 API 返回错误：
%1</source>
        <translation>Baidu API がエラーを返しました：
%1</translation>
    </message>
    <message>
        <source>无法解析 API 响应，请检查配置。</source>
        <translation>API の応答を解析できません。設定を確認してください。</translation>
    </message>
    <message>
        <source>未找到对应的服务配置</source>
        <translation>該当するサービス設定が見つかりません</translation>
    </message>
    <message>
        <source>请先填写 API Key</source>
        <translation>先に API Key を入力してください</translation>
    </message>
    <message>
        <source>请先输入 API Key！</source>
        <translation>先に API Key を入力してください！</translation>
    </message>
    <message>
        <source>请先填写 Base URL</source>
        <translation>先に Base URL を入力してください</translation>
    </message>
    <message>
        <source>请先输入 Base URL！</source>
        <translation>先に Base URL を入力してください！</translation>
    </message>
    <message>
        <source>连接超时，请检查网络和API配置。</source>
        <translation>接続がタイムアウトしました。ネットワークと API の設定を確認してください。</translation>
    </message>
    <message>
        <source>网络错误: %1

请检查网络连接和API配置。</source>
        <translation>ネットワークエラー: %1

ネットワーク接続と API の設定を確認してください。</translation>
    </message>
    <message>
        <source>服务 &quot;%1&quot; 连接测试成功！

API Key: %2
Base URL: %3
Model: %4</source>
        <translation>サービス &quot;%1&quot; の接続テストに成功しました！

API Key: %2
Base URL: %3
Model: %4</translation>
    </message>
    <message>
        <source>HTTP状态码: %1

请检查API配置是否正确。</source>
        <translation>HTTP ステータスコード: %1

API の設定が正しいか確認してください。</translation>
    </message>
    <message>
        <source>API 返回错误：
%1</source>
        <translation>API がエラーを返しました：
%1</translation>
    </message>
    <message>
        <source>「%1」连接成功！
配置有效，可以正常使用。</source>
        <translation>「%1」に接続しました！
設定は有効で、正常に使用できます。</translation>
    </message>
</context>
<context>
    <name>SkarboAIService</name>
    <message>
        <source>图片过大，请裁剪或压缩后重试</source>
        <translation>画像が大きすぎます。切り抜くか圧縮してから再試行してください</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>リクエストが多すぎます。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>请使用 Skarbo 客户端访问</source>
        <translation>Skarbo クライアントからアクセスしてください</translation>
    </message>
    <message>
        <source>设备标识无效，请重启应用后重试</source>
        <translation>デバイス ID が無効です。アプリを再起動してから再試行してください</translation>
    </message>
    <message>
        <source>服务繁忙，请稍后再试</source>
        <translation>サービスが混雑しています。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>当前网络环境设备数过多，请稍后再试</source>
        <translation>現在のネットワーク環境のデバイス数が多すぎます。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>本日の無料枠を使い切りました。明日リセットされます</translation>
    </message>
    <message>
        <source>设备未注册，正在自动注册...</source>
        <translation>デバイスが未登録です。自動登録しています...</translation>
    </message>
    <message>
        <source>需要重新验证设备，正在自动验证...</source>
        <translation>デバイスの再認証が必要です。自動認証しています...</translation>
    </message>
    <message>
        <source>设备验证失败，请重启应用后重试</source>
        <translation>デバイスの認証に失敗しました。アプリを再起動してから再試行してください</translation>
    </message>
    <message>
        <source>服务器错误: HTTP %1</source>
        <translation>サーバーエラー: HTTP %1</translation>
    </message>
    <message>
        <source>无法连接到 Skarbo AI 服务，请检查服务是否运行</source>
        <translation>Skarbo AI サービスに接続できません。サービスが動作しているか確認してください</translation>
    </message>
    <message>
        <source>找不到服务器地址</source>
        <translation>サーバーのアドレスが見つかりません</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
    <message>
        <source>网络错误: %1</source>
        <translation>ネットワークエラー: %1</translation>
    </message>
    <message>
        <source>网络错误，设备验证将稍后重试</source>
        <translation>ネットワークエラーのため、デバイス認証は後で再試行します</translation>
    </message>
    <message>
        <source>设备验证失败</source>
        <translation>デバイスの認証に失敗しました</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>スクリーンショットのデータが無効です。もう一度撮影してからお試しください</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>認識に失敗しました</translation>
    </message>
    <message>
        <source>表格提取失败</source>
        <translation>表の抽出に失敗しました</translation>
    </message>
    <message>
        <source>未能识别到表格，请确保图片中包含清晰的表格</source>
        <translation>表を認識できませんでした。画像に鮮明な表が含まれているか確認してください</translation>
    </message>
    <message>
        <source>未能识别到公式</source>
        <translation>数式を認識できませんでした</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>请求失败: %1</source>
        <translation>リクエストに失敗しました: %1</translation>
    </message>
    <message>
        <source>AI 对话出错，请稍后重试</source>
        <translation>AI チャットでエラーが発生しました。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>サーバーが接続を閉じました。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>SSL 接続に失敗しました。ネットワーク環境を確認してください</translation>
    </message>
    <message>
        <source>服务器返回的内容无法识别，请稍后重试</source>
        <translation>サーバーの応答を読み取れませんでした。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>サーバーの応答を読み取れません。後でもう一度お試しください</translation>
    </message>
</context>
<context>
    <name>StickyNoteWindow</name>
    <message>
        <source>透明度 %1%</source>
        <translation>透明度 %1%</translation>
    </message>
    <message>
        <source>✅ 确认裁剪</source>
        <translation>✅ 切り抜きを確定</translation>
    </message>
    <message>
        <source>❌ 取消裁剪</source>
        <translation>❌ 切り抜きをキャンセル</translation>
    </message>
    <message>
        <source>✏️ 编辑</source>
        <translation>✏️ 編集</translation>
    </message>
    <message>
        <source>💾 保存</source>
        <translation>💾 保存</translation>
    </message>
    <message>
        <source>📋 复制</source>
        <translation>📋 コピー</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ 切り抜き</translation>
    </message>
    <message>
        <source>🔄 旋转</source>
        <translation>🔄 回転</translation>
    </message>
    <message>
        <source>↩️ 向左旋转 90°</source>
        <translation>↩️ 左に 90° 回転</translation>
    </message>
    <message>
        <source>↪️ 向右旋转 90°</source>
        <translation>↪️ 右に 90° 回転</translation>
    </message>
    <message>
        <source>🪞 镜像</source>
        <translation>🪞 反転</translation>
    </message>
    <message>
        <source>👁 透明度</source>
        <translation>👁 透明度</translation>
    </message>
    <message>
        <source>100% (不透明)</source>
        <translation>100%（不透明）</translation>
    </message>
    <message>
        <source>💡 提示: Ctrl+滚轮 微调</source>
        <translation>💡 ヒント: Ctrl+ホイールで微調整</translation>
    </message>
    <message>
        <source>❌ 关闭</source>
        <translation>❌ 閉じる</translation>
    </message>
</context>
<context>
    <name>StreamLineBuffer</name>
    <message>
        <source>回复中的一行超过 %1 MB，已停止接收</source>
        <translation>応答の1行が %1 MB を超えたため、受信を停止しました</translation>
    </message>
    <message>
        <source>回复超过 %1 MB，已停止接收</source>
        <translation>応答が %1 MB を超えたため、受信を停止しました</translation>
    </message>
</context>
<context>
    <name>StylePopover</name>
    <message>
        <source>红</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>青</translation>
    </message>
    <message>
        <source>品红</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>浅粉</source>
        <translation>ライトピンク</translation>
    </message>
    <message>
        <source>深灰</source>
        <translation>ダークグレー</translation>
    </message>
    <message>
        <source>细</source>
        <translation>細</translation>
    </message>
    <message>
        <source>中</source>
        <translation>中</translation>
    </message>
    <message>
        <source>粗</source>
        <translation>太</translation>
    </message>
    <message>
        <source>马赛克：刷子</source>
        <translation>モザイク：ブラシ</translation>
    </message>
    <message>
        <source>马赛克：矩形区域</source>
        <translation>モザイク：四角形の範囲</translation>
    </message>
    <message>
        <source>自定义颜色...</source>
        <translation>カスタムカラー...</translation>
    </message>
    <message>
        <source>经典箭头</source>
        <translation>クラシック矢印</translation>
    </message>
    <message>
        <source>锥形箭头</source>
        <translation>テーパー矢印</translation>
    </message>
    <message>
        <source>带圆圈</source>
        <translation>円あり</translation>
    </message>
    <message>
        <source>不带圆圈</source>
        <translation>円なし</translation>
    </message>
    <message>
        <source>不透明</source>
        <translation>不透明</translation>
    </message>
    <message>
        <source>半透明</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>较透明</source>
        <translation>より透明</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>色を選択</translation>
    </message>
</context>
<context>
    <name>TableResultWindow</name>
    <message>
        <source>正在识别表格...</source>
        <translation>表を認識中...</translation>
    </message>
    <message>
        <source>表格提取结果</source>
        <translation>表の抽出結果</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>画像範囲を表示</translation>
    </message>
    <message>
        <source>复制到剪贴板（可完美粘贴到Excel，保留合并单元格）</source>
        <translation>クリップボードにコピー（Excel にそのまま貼り付け可能、結合セルを保持）</translation>
    </message>
    <message>
        <source>未能识别到表格内容，请确保图片中包含清晰的表格</source>
        <translation>表の内容を認識できませんでした。画像に鮮明な表が含まれているか確認してください</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>コピーに失敗しました</translation>
    </message>
    <message>
        <source>没有可复制的表格数据</source>
        <translation>コピーできる表データがありません</translation>
    </message>
    <message>
        <source>✓ 已复制!</source>
        <translation>✓ コピーしました!</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ 画像を隠す</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 画像を表示</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ レイアウトをリセット</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 選択内容をコピー</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 すべてコピー</translation>
    </message>
    <message>
        <source>状态码</source>
        <translation>ステータスコード</translation>
    </message>
    <message>
        <source>服务请求失败，请检查 URL 配置是否正确</source>
        <translation>サービスへのリクエストに失敗しました。URL の設定が正しいか確認してください</translation>
    </message>
    <message>
        <source>认证失败，请检查 API Key、Secret Key 或 Token URL 配置</source>
        <translation>認証に失敗しました。API Key、Secret Key、Token URL の設定を確認してください</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络或 URL 配置</source>
        <translation>ネットワーク接続に失敗しました。ネットワークまたは URL の設定を確認してください</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接后重试</source>
        <translation>リクエストがタイムアウトしました。ネットワーク接続を確認してから再試行してください</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试</source>
        <translation>ネットワーク接続に失敗しました。ネットワークを確認してから再試行してください</translation>
    </message>
    <message>
        <source>表格识别失败</source>
        <translation>表認識に失敗しました</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>クリップボードにコピー</translation>
    </message>
</context>
<context>
    <name>TranslationResultWindow</name>
    <message>
        <source>【识别内容】</source>
        <translation>【認識内容】</translation>
    </message>
    <message>
        <source>【解读结果】</source>
        <translation>【解説結果】</translation>
    </message>
    <message>
        <source>解读中</source>
        <translation>解説中</translation>
    </message>
    <message>
        <source>%1... (%2字) | %3</source>
        <translation>%1... (%2 文字) | %3</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>🔧 自定义AI</source>
        <translation>🔧 カスタム AI</translation>
    </message>
    <message>
        <source>💻 本地OCR</source>
        <translation>💻 ローカル OCR</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>直訳</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>ローカライズ</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>意訳</translation>
    </message>
    <message>
        <source>🔧 自定义服务</source>
        <translation>🔧 カスタムサービス</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 ローカル OCR サービス</translation>
    </message>
    <message>
        <source>【译文】</source>
        <translation>【訳文】</translation>
    </message>
    <message>
        <source>%1 | %2</source>
        <translation>%1 | %2</translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>翻訳結果</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>解説結果</translation>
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
        <translation>**翻訳中...**</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>翻訳中...</translation>
    </message>
    <message>
        <source>无法翻译</source>
        <translation>翻訳できません</translation>
    </message>
    <message>
        <source>原文为空，请先输入需要翻译的文本</source>
        <translation>原文が空です。先に翻訳するテキストを入力してください</translation>
    </message>
    <message>
        <source>已复制!</source>
        <translation>コピーしました!</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 選択内容をコピー</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 すべてコピー</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>WebP 画像 (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>无法保存图片</source>
        <translation>画像を保存できません</translation>
    </message>
    <message>
        <source>【原文】</source>
        <translation>【原文】</translation>
    </message>
    <message>
        <source>重新翻译</source>
        <translation>再翻訳</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>原文をコピー</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>画像範囲を表示</translation>
    </message>
    <message>
        <source>显示原文区域</source>
        <translation>原文の範囲を表示</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>訳文をコピー</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ 画像を隠す</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 画像を表示</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ テキストパネルを隠す</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ テキストパネルを表示</translation>
    </message>
    <message>
        <source>译 显示译文叠加</source>
        <translation>訳 訳文オーバーレイを表示</translation>
    </message>
    <message>
        <source>💾 保存图片</source>
        <translation>💾 画像を保存</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ レイアウトをリセット</translation>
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
        <translation>%1 で単語 **%2** を辞書のように詳しく解説してください。

**出力要件：Markdown 形式を使い、階層を明確にして見やすくレイアウトしてください。**

---

## 📚 意味

この単語の主な意味を、よく使われる順に挙げてください：
- **品詞1**: 説明
- **品詞2**: 説明（あれば）

## 🔊 発音

発音記号を示してください（該当する場合）：
- イギリス英語：/xxx/
- アメリカ英語：/xxx/

## 📝 例文

自然な例文を 2〜3 個挙げ、日本語訳を付けてください：

&gt; 1. 例文  
&gt;    → 日本語訳

&gt; 2. 例文  
&gt;    → 日本語訳

## 🔗 よく使う組み合わせ

よく使われるフレーズや決まった組み合わせを挙げてください：
- **組み合わせ1** — 簡単な説明
- **組み合わせ2** — 簡単な説明

## 📖 類義語 &amp; 対義語

| 類義語 | 対義語 |
|--------|--------|
| word1  | word1  |
| word2  | word2  |

## 💡 使い方のヒント

簡潔に説明してください：
- **文脈**：フォーマル/カジュアル/話し言葉/書き言葉
- **注意点**：紛らわしい点や特殊な用法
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
        <translation>次のテキストを分析してください：

%1

**出力要件：Markdown 形式を使い、第 2 レベルの見出し(##)から始め、第 1 レベルの見出し(#)は使わないでください。**

次の形式で出力してください：

## 📋 要約

これが何か、最も重要な情報を 1〜2 文でまとめてください。

## 🔍 詳細なポイント

重要な発見や詳細を簡潔な短文で箇条書きにしてください：
- **ポイント1**：説明
- **ポイント2**：説明

## 💡 提案またはまとめ（該当する場合）

見解や行動の提案を簡潔に示してください。
</translation>
    </message>
    <message>
        <source>翻译文本不能为空</source>
        <translation>翻訳するテキストを空にはできません</translation>
    </message>
    <message>
        <source>没有可用的翻译服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>利用できる翻訳サービスがありません。先にシステムトレイメニューで AI サービスを設定してください</translation>
    </message>
    <message>
        <source>正在生成翻译请求...</source>
        <translation>翻訳リクエストを作成中...</translation>
    </message>
    <message>
        <source>分析文本不能为空</source>
        <translation>分析するテキストを空にはできません</translation>
    </message>
    <message>
        <source>没有可用的AI服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>利用できる AI サービスがありません。先にシステムトレイメニューで AI サービスを設定してください</translation>
    </message>
    <message>
        <source>正在生成分析请求...</source>
        <translation>分析リクエストを作成中...</translation>
    </message>
    <message>
        <source>没有可用的翻译服务</source>
        <translation>利用できる翻訳サービスがありません</translation>
    </message>
    <message>
        <source>正在使用 %1 翻译...</source>
        <translation>%1 で翻訳中...</translation>
    </message>
    <message>
        <source>没有可用的AI服务</source>
        <translation>利用できる AI サービスがありません</translation>
    </message>
    <message>
        <source>正在使用 %1 解读...</source>
        <translation>%1 で解説中...</translation>
    </message>
    <message>
        <source>API 错误: </source>
        <translation>API エラー: </translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络连接</source>
        <translation>接続が拒否されました。ネットワーク接続を確認してください</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>リモートホストが接続を閉じました</translation>
    </message>
    <message>
        <source>找不到主机，请检查 API 地址</source>
        <translation>ホストが見つかりません。API アドレスを確認してください</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
    <message>
        <source>API 认证失败，请检查 API Key 是否正确</source>
        <translation>API 認証に失敗しました。API Key が正しいか確認してください</translation>
    </message>
    <message>
        <source>解析翻译结果失败: </source>
        <translation>翻訳結果の解析に失敗しました: </translation>
    </message>
    <message>
        <source>翻译结果为空，请检查 API 配置</source>
        <translation>翻訳結果が空です。API の設定を確認してください</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>応答が有効な JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>响应中没有 choices 字段</source>
        <translation>応答に choices フィールドがありません</translation>
    </message>
    <message>
        <source>choices 数组为空</source>
        <translation>choices 配列が空です</translation>
    </message>
    <message>
        <source>choice 中没有 message 字段</source>
        <translation>choice に message フィールドがありません</translation>
    </message>
    <message>
        <source>API 访问被拒绝，请检查权限或配额</source>
        <translation>API へのアクセスが拒否されました。権限または利用枠を確認してください</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>リクエストが多すぎます。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用，请稍后再试</source>
        <translation>AI サービスは一時的に利用できません。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络或 API 地址</source>
        <translation>接続が拒否されました。ネットワークまたは API アドレスを確認してください</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>サーバーが接続を閉じました。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>找不到服务器，请检查 API 地址</source>
        <translation>サーバーが見つかりません。API アドレスを確認してください</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接</source>
        <translation>リクエストがタイムアウトしました。ネットワーク接続を確認してください</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>SSL 接続に失敗しました。ネットワーク環境を確認してください</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络</source>
        <translation>ネットワーク接続に失敗しました。ネットワークを確認してください</translation>
    </message>
    <message>
        <source>API 配额已用完，请检查账户余额</source>
        <translation>API の利用枠を使い切りました。アカウント残高を確認してください</translation>
    </message>
    <message>
        <source>API Key 无效，请检查配置</source>
        <translation>API Key が無効です。設定を確認してください</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>サーバーの応答を読み取れません。後でもう一度お試しください</translation>
    </message>
</context>
<context>
    <name>UnifiedSettingsDialog</name>
    <message>
        <source>设置中心</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>⚙️ 通用设置</source>
        <translation>⚙️ 一般設定</translation>
    </message>
    <message>
        <source>📸 截图设置</source>
        <translation>📸 スクリーンショット</translation>
    </message>
    <message>
        <source>🎥 录制设置</source>
        <translation>🎥 録画設定</translation>
    </message>
    <message>
        <source>⌨️ 快捷键设置</source>
        <translation>⌨️ ショートカット</translation>
    </message>
    <message>
        <source>💾 保存设置</source>
        <translation>💾 保存設定</translation>
    </message>
    <message>
        <source>🤖 AI 服务配置</source>
        <translation>🤖 AI サービス設定</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>确定要恢复所有快捷键为默认设置吗？

这将重置所有自定义的快捷键组合。</source>
        <translation>すべてのショートカットキーを既定の設定に戻しますか？

カスタムのショートカットキーの組み合わせはすべてリセットされます。</translation>
    </message>
    <message>
        <source>已恢复默认快捷键：

截图：F1
录制：F3（第一次按下选择录制区域，第二次开始录制）
暂停/恢复录制：F4
标注工具：Alt+I 线条、Alt+J 箭头、Alt+O 圆形、Alt+K 矩形，Alt+Esc 退出标注
文字识别：Ctrl+O，提取表格：Ctrl+E，翻译：Ctrl+T，智能解读：Ctrl+I</source>
        <translation>既定のショートカットキーに戻しました：

スクリーンショット：F1
録画：F3（1 回目で録画範囲を選択、2 回目で録画開始）
録画の一時停止/再開：F4
注釈ツール：Alt+I 線、Alt+J 矢印、Alt+O 円、Alt+K 四角形、Alt+Esc 注釈を終了
文字認識：Ctrl+O、表を抽出：Ctrl+E、翻訳：Ctrl+T、スマート解説：Ctrl+I</translation>
    </message>
</context>
<context>
    <name>UnopenedAddressBox</name>
    <message>
        <source>无法打开网页</source>
        <translation>Webページを開けません</translation>
    </message>
    <message>
        <source>没有找到可以打开网页的浏览器。请复制下面的地址，在浏览器中打开：</source>
        <translation>ページを開くWebブラウザーが見つかりません。下のアドレスをコピーして、ブラウザーで開いてください：</translation>
    </message>
    <message>
        <source>无法打开文件夹</source>
        <translation>フォルダーを開けません</translation>
    </message>
    <message>
        <source>没有找到可以打开文件夹的文件管理器。文件夹位于：</source>
        <translation>フォルダーを開くファイルマネージャーが見つかりません。フォルダーの場所：</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>方法 1 — 解除文件「网络标记」（最简单）</source>
        <translation>方法 1 — ファイルの「ネットワークのマーク」を解除（最も簡単）</translation>
    </message>
    <message>
        <source>从网上下载的文件会被 Windows 标记为「来自 Internet」，
在限制严格的电脑上会被拦截。解除方法：
① 右键点击下载的 .zip 或 .7z 压缩包
② 选择「属性」→ 勾选底部「解除锁定」
③ 点击「确定」后再解压运行</source>
        <translation>インターネットからダウンロードしたファイルには Windows が「インターネットから取得」のマークを付け、
制限の厳しい PC ではブロックされます。解除方法：
① ダウンロードした .zip または .7z ファイルを右クリック
② 「プロパティ」→ 下部の「許可する」にチェック
③ 「OK」をクリックしてから展開して実行</translation>
    </message>
    <message>
        <source>方法 2 — 使用安装版（推荐无管理员权限用户）</source>
        <translation>方法 2 — インストール版を使用（管理者権限のないユーザーにおすすめ）</translation>
    </message>
    <message>
        <source>安装版（Setup.exe）会将程序安装到用户目录
(%LocalAppData%\Skarbo)，无需管理员权限，
安装后程序视为「已安装软件」，不会被策略拦截。</source>
        <translation>インストール版（Setup.exe）はユーザーフォルダー
(%LocalAppData%\Skarbo) にインストールされ、管理者権限は不要です。
インストール後は「インストール済みソフトウェア」として扱われ、ポリシーでブロックされません。</translation>
    </message>
    <message>
        <source>方法 3 — 联系 IT 管理员将 Skarbo 加入白名单</source>
        <translation>方法 3 — IT 管理者に Skarbo をホワイトリストに追加してもらう</translation>
    </message>
    <message>
        <source>将以下信息发给 IT 管理员，请求将 Skarbo 加入运行白名单：</source>
        <translation>次の情報を IT 管理者に送り、Skarbo を実行許可リストに追加するよう依頼してください：</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ コピーしました</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>当前版本：%1</source>
        <translation>現在のバージョン：%1</translation>
    </message>
    <message>
        <source>更新内容：</source>
        <translation>更新内容：</translation>
    </message>
    <message>
        <source>下载源</source>
        <translation>ダウンロード元</translation>
    </message>
    <message>
        <source>Gitee（国内推荐）</source>
        <translation>Gitee（中国国内におすすめ）</translation>
    </message>
    <message>
        <source>便携版</source>
        <translation>ポータブル版</translation>
    </message>
    <message>
        <source>安装版</source>
        <translation>インストール版</translation>
    </message>
    <message>
        <source>🔗 查看发布页面</source>
        <translation>🔗 リリースページを見る</translation>
    </message>
    <message>
        <source>⚠️  下载后 Windows 提示「无权限」或被安全软件拦截？</source>
        <translation>⚠️  ダウンロード後に Windows で「権限がありません」と表示されたり、セキュリティソフトにブロックされたりしますか？</translation>
    </message>
    <message>
        <source>稍后再说</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>VideoTimelineWidget</name>
    <message>
        <source>删除 %1s~%2s</source>
        <translation>%1s~%2s を削除</translation>
    </message>
    <message>
        <source>⏳ 加载波形中...</source>
        <translation>⏳ 波形を読み込み中...</translation>
    </message>
    <message>
        <source>🔇 无音频</source>
        <translation>🔇 音声なし</translation>
    </message>
</context>
<context>
    <name>VideoTrimDialog</name>
    <message>
        <source>编辑音视频</source>
        <translation>音声・動画の編集</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>无法启动 FFmpeg</source>
        <translation>FFmpeg を起動できません</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存压缩视频</source>
        <translation>圧縮した動画を保存</translation>
    </message>
    <message>
        <source>视频文件</source>
        <translation>動画ファイル</translation>
    </message>
    <message>
        <source>正在初始化压缩...</source>
        <translation>圧縮を初期化中...</translation>
    </message>
    <message>
        <source>压缩视频</source>
        <translation>動画を圧縮</translation>
    </message>
    <message>
        <source>正在压缩视频... %1%
已处理: %2 / %3</source>
        <translation>動画を圧縮中... %1%
処理済み: %2 / %3</translation>
    </message>
    <message>
        <source>压缩失败</source>
        <translation>圧縮に失敗しました</translation>
    </message>
    <message>
        <source>✅ 视频压缩完成！

原始大小: %1 MB
压缩后: %2 MB
压缩率: %3%</source>
        <translation>✅ 動画の圧縮が完了しました！

元のサイズ: %1 MB
圧縮後: %2 MB
圧縮率: %3%</translation>
    </message>
    <message>
        <source>💡 提示：GIF 文件较大，建议降低帧率和分辨率。推荐用于短视频（&lt;10秒）。</source>
        <translation>💡 ヒント：GIF ファイルは大きくなりがちなので、フレームレートと解像度を下げることをおすすめします。短い動画（10 秒未満）向けです。</translation>
    </message>
    <message>
        <source>💡 提示：MP4 格式兼容性最好，适合在各种设备和平台播放。</source>
        <translation>💡 ヒント：MP4 形式は互換性が最も高く、さまざまなデバイスやプラットフォームでの再生に適しています。</translation>
    </message>
    <message>
        <source>💡 提示：AVI 格式文件较大，但保持无损质量，适合后期编辑。</source>
        <translation>💡 ヒント：AVI 形式はファイルが大きいですが、ロスレス画質を保つため後編集に適しています。</translation>
    </message>
    <message>
        <source>💡 提示：MOV 格式是 Apple 的 QuickTime 格式，适合在 Mac 系统使用。</source>
        <translation>💡 ヒント：MOV 形式は Apple の QuickTime 形式で、Mac での使用に適しています。</translation>
    </message>
    <message>
        <source>💡 提示：WebM 格式专为网页优化，文件小，适合在线播放。</source>
        <translation>💡 ヒント：WebM 形式は Web 向けに最適化され、ファイルが小さく、オンライン再生に適しています。</translation>
    </message>
    <message>
        <source>💡 提示：MP3 是最通用的音频格式，兼容几乎所有设备和播放器。</source>
        <translation>💡 ヒント：MP3 は最も一般的な音声形式で、ほぼすべてのデバイスとプレーヤーに対応しています。</translation>
    </message>
    <message>
        <source>💡 提示：WAV 是无损格式，音质完美但文件较大，适合专业编辑。</source>
        <translation>💡 ヒント：WAV はロスレス形式で音質は完璧ですがファイルが大きく、プロの編集に適しています。</translation>
    </message>
    <message>
        <source>💡 提示：FLAC 是无损压缩格式，音质完美，文件比 WAV 小约 50%。</source>
        <translation>💡 ヒント：FLAC はロスレス圧縮形式で音質は完璧、ファイルは WAV より約 50% 小さくなります。</translation>
    </message>
    <message>
        <source>💡 提示：AAC 音质优于 MP3，是 Apple 设备的默认格式。</source>
        <translation>💡 ヒント：AAC は MP3 より高音質で、Apple デバイスの既定の形式です。</translation>
    </message>
    <message>
        <source>💡 提示：OGG 是开源格式，常用于游戏和网页音频。</source>
        <translation>💡 ヒント：OGG はオープンソースの形式で、ゲームや Web の音声によく使われます。</translation>
    </message>
    <message>
        <source>正在转换为 %1 格式...</source>
        <translation>%1 形式に変換中...</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>形式変換</translation>
    </message>
    <message>
        <source>正在生成 GIF 调色板...</source>
        <translation>GIF パレットを生成中...</translation>
    </message>
    <message>
        <source>生成调色板失败！</source>
        <translation>パレットの生成に失敗しました！</translation>
    </message>
    <message>
        <source>正在生成 GIF 动图...</source>
        <translation>GIF アニメーションを生成中...</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>格式转换失败！

可能原因：
1. FFmpeg 不支持该格式
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>形式の変換に失敗しました！

考えられる原因：
1. FFmpeg がこの形式に対応していない
2. ファイルが破損している
3. ディスク容量が不足している</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>変換完了</translation>
    </message>
    <message>
        <source>🎉 %1 转换完成！</source>
        <translation>🎉 %1 の変換が完了しました！</translation>
    </message>
    <message>
        <source>文件已保存到：
%1

文件大小：%2 MB</source>
        <translation>ファイルの保存先：
%1

ファイルサイズ：%2 MB</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>未检测到麦克风设备</source>
        <translation>マイクデバイスが見つかりません</translation>
    </message>
    <message>
        <source>状态: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</source>
        <translation>状態: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</translation>
    </message>
    <message>
        <source>配音失败</source>
        <translation>アフレコに失敗しました</translation>
    </message>
    <message>
        <source>未检测到麦克风设备！</source>
        <translation>マイクデバイスが見つかりません！</translation>
    </message>
    <message>
        <source>麦克风设备不可用！</source>
        <translation>マイクデバイスを使用できません！</translation>
    </message>
    <message>
        <source>请选择麦克风设备！</source>
        <translation>マイクデバイスを選択してください！</translation>
    </message>
    <message>
        <source>无法启动麦克风录制进程（FFmpeg pulse）。
请检查设备名称是否可被 FFmpeg 识别。</source>
        <translation>マイク録音プロセス（FFmpeg pulse）を起動できません。
デバイス名が FFmpeg で認識できるか確認してください。</translation>
    </message>
    <message>
        <source>录制中...</source>
        <translation>録音中...</translation>
    </message>
    <message>
        <source>合成中...</source>
        <translation>合成中...</translation>
    </message>
    <message>
        <source>录音文件未生成！</source>
        <translation>録音ファイルが作成されませんでした！</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>保存配音视频</source>
        <translation>アフレコ動画を保存</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>正在合成音频与视频...</source>
        <translation>音声と動画を合成中...</translation>
    </message>
    <message>
        <source>合成配音</source>
        <translation>アフレコを合成</translation>
    </message>
    <message>
        <source>合成失败</source>
        <translation>合成に失敗しました</translation>
    </message>
    <message>
        <source>音频合成失败！
退出码: %1

错误信息:
%2</source>
        <translation>音声の合成に失敗しました！
終了コード: %1

エラー情報:
%2</translation>
    </message>
    <message>
        <source>配音完成 ✓</source>
        <translation>アフレコ完了 ✓</translation>
    </message>
    <message>
        <source>配音完成</source>
        <translation>アフレコ完了</translation>
    </message>
    <message>
        <source>配音视频已成功保存！</source>
        <translation>アフレコ動画を保存しました！</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ トリミング</translation>
    </message>
    <message>
        <source>🗜️ 压缩</source>
        <translation>🗜️ 圧縮</translation>
    </message>
    <message>
        <source>⚡ 变速</source>
        <translation>⚡ 速度変更</translation>
    </message>
    <message>
        <source>🔄 格式转换</source>
        <translation>🔄 形式変換</translation>
    </message>
    <message>
        <source>🎙️ 配音</source>
        <translation>🎙️ アフレコ</translation>
    </message>
    <message>
        <source>🔪 音频切分</source>
        <translation>🔪 音声の分割</translation>
    </message>
    <message>
        <source> 裁剪...</source>
        <translation> トリミング...</translation>
    </message>
    <message>
        <source>🎬

移动鼠标到时间轴查看视频帧 </source>
        <translation>🎬

マウスをタイムラインに移動すると動画のフレームを表示します </translation>
    </message>
    <message>
        <source>播放器错误</source>
        <translation>プレーヤーエラー</translation>
    </message>
    <message>
        <source>播放器错误: %1
%2</source>
        <translation>プレーヤーエラー: %1
%2</translation>
    </message>
    <message>
        <source>当前时间: 00:00.0</source>
        <translation>現在の時間: 00:00.0</translation>
    </message>
    <message>
        <source>✂️ 删除中间段</source>
        <translation>✂️ 中間部分を削除</translation>
    </message>
    <message>
        <source>➕ 添加</source>
        <translation>➕ 追加</translation>
    </message>
    <message>
        <source>➖ 移除</source>
        <translation>➖ 削除</translation>
    </message>
    <message>
        <source>🗑️ 清空</source>
        <translation>🗑️ クリア</translation>
    </message>
    <message>
        <source> 播放选区</source>
        <translation> 範囲再生</translation>
    </message>
    <message>
        <source> 导出裁剪视频</source>
        <translation> エクスポート</translation>
    </message>
    <message>
        <source>压缩设置</source>
        <translation>圧縮設定</translation>
    </message>
    <message>
        <source>高质量 (CRF 23, 体积约压缩30%)</source>
        <translation>高画質 (CRF 23、容量を約 30% 圧縮)</translation>
    </message>
    <message>
        <source>均衡质量 (CRF 28, 体积约压缩50%)</source>
        <translation>バランス (CRF 28、容量を約 50% 圧縮)</translation>
    </message>
    <message>
        <source>高压缩 (CRF 32, 体积约压缩70%)</source>
        <translation>高圧縮 (CRF 32、容量を約 70% 圧縮)</translation>
    </message>
    <message>
        <source>压缩质量:</source>
        <translation>圧縮画質:</translation>
    </message>
    <message>
        <source>保持原分辨率</source>
        <translation>元の解像度を維持</translation>
    </message>
    <message>
        <source>输出分辨率:</source>
        <translation>出力解像度:</translation>
    </message>
    <message>
        <source>MP4 (推荐)</source>
        <translation>MP4 (おすすめ)</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source> 导出压缩视频</source>
        <translation> エクスポート</translation>
    </message>
    <message>
        <source>变速设置</source>
        <translation>速度変更の設定</translation>
    </message>
    <message>
        <source>🐌 0.5倍速（慢速）</source>
        <translation>🐌 0.5 倍速（スロー）</translation>
    </message>
    <message>
        <source>🐢 0.75倍速</source>
        <translation>🐢 0.75 倍速</translation>
    </message>
    <message>
        <source>▶️ 1.0倍速（正常）</source>
        <translation>▶️ 1.0 倍速（標準）</translation>
    </message>
    <message>
        <source>🐇 1.5倍速</source>
        <translation>🐇 1.5 倍速</translation>
    </message>
    <message>
        <source>🚀 2.0倍速（快速）</source>
        <translation>🚀 2.0 倍速（高速）</translation>
    </message>
    <message>
        <source>⚡ 3.0倍速（极速）</source>
        <translation>⚡ 3.0 倍速（超高速）</translation>
    </message>
    <message>
        <source>播放速度:</source>
        <translation>再生速度:</translation>
    </message>
    <message>
        <source>💡 提示：
• 0.5倍速：视频/GIF时长变为原来的2倍（慢动作）
• 2.0倍速：视频/GIF时长变为原来的0.5倍（快进）
• 3.0倍速：视频/GIF时长变为原来的1/3（极速快进）
• 视频音频音调会保持不变
• 支持 MP4/AVI/MOV/GIF 等格式</source>
        <translation>💡 ヒント：
• 0.5 倍速：動画/GIF の長さが元の 2 倍に（スローモーション）
• 2.0 倍速：動画/GIF の長さが元の 0.5 倍に（早送り）
• 3.0 倍速：動画/GIF の長さが元の 1/3 に（超早送り）
• 動画の音声の音程は変わりません
• MP4/AVI/MOV/GIF などの形式に対応</translation>
    </message>
    <message>
        <source> 导出变速视频</source>
        <translation> エクスポート</translation>
    </message>
    <message>
        <source>🎬 目标格式</source>
        <translation>🎬 変換先の形式</translation>
    </message>
    <message>
        <source>📹 MP4 (H.264)</source>
        <translation>📹 MP4 (H.264)</translation>
    </message>
    <message>
        <source>🎞️ AVI (无损)</source>
        <translation>🎞️ AVI (ロスレス)</translation>
    </message>
    <message>
        <source>🎬 MOV (QuickTime)</source>
        <translation>🎬 MOV (QuickTime)</translation>
    </message>
    <message>
        <source>🎨 GIF 动图</source>
        <translation>🎨 GIF アニメーション</translation>
    </message>
    <message>
        <source>🎥 WebM (Web)</source>
        <translation>🎥 WebM (Web)</translation>
    </message>
    <message>
        <source>🎵 MP3 (通用)</source>
        <translation>🎵 MP3 (汎用)</translation>
    </message>
    <message>
        <source>🎼 WAV (无损)</source>
        <translation>🎼 WAV (ロスレス)</translation>
    </message>
    <message>
        <source>🎧 FLAC (无损压缩)</source>
        <translation>🎧 FLAC (ロスレス圧縮)</translation>
    </message>
    <message>
        <source>🔊 AAC (高质量)</source>
        <translation>🔊 AAC (高音質)</translation>
    </message>
    <message>
        <source>🎶 OGG (开源)</source>
        <translation>🎶 OGG (オープンソース)</translation>
    </message>
    <message>
        <source>转换为:</source>
        <translation>変換先:</translation>
    </message>
    <message>
        <source>🎨 GIF 设置</source>
        <translation>🎨 GIF の設定</translation>
    </message>
    <message>
        <source>10 FPS (小文件)</source>
        <translation>10 FPS (小さいファイル)</translation>
    </message>
    <message>
        <source>15 FPS (推荐)</source>
        <translation>15 FPS (おすすめ)</translation>
    </message>
    <message>
        <source>20 FPS (流畅)</source>
        <translation>20 FPS (なめらか)</translation>
    </message>
    <message>
        <source>30 FPS (高质量)</source>
        <translation>30 FPS (高画質)</translation>
    </message>
    <message>
        <source>帧率:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>💡 提示：转换为 MP4 格式兼容性最好，GIF 适合制作动图分享。</source>
        <translation>💡 ヒント：MP4 形式に変換すると互換性が最も高く、GIF はアニメーションの共有に適しています。</translation>
    </message>
    <message>
        <source> 导出转换文件</source>
        <translation> エクスポート</translation>
    </message>
    <message>
        <source>✂️ 切分设置</source>
        <translation>✂️ 分割の設定</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>每段时长:</source>
        <translation>1 区間の長さ:</translation>
    </message>
    <message>
        <source>保持原格式</source>
        <translation>元の形式を維持</translation>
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
        <translation>💡 ヒント：
• 音声を一定の長さで複数の小さなファイルに分割します
• 最後の区間は指定の長さに満たない場合があります
• ファイルは元のフォルダー内のサブフォルダーに保存されます
• MP3/WAV/FLAC/AAC/OGG/M4A などの形式に対応</translation>
    </message>
    <message>
        <source> 开始切分</source>
        <translation> 分割を開始</translation>
    </message>
    <message>
        <source>📹 视频预览</source>
        <translation>📹 動画のプレビュー</translation>
    </message>
    <message>
        <source>⚙️ 配音设置</source>
        <translation>⚙️ アフレコの設定</translation>
    </message>
    <message>
        <source>🎤 录音设备:</source>
        <translation>🎤 マイク:</translation>
    </message>
    <message>
        <source>🔊 监控:</source>
        <translation>🔊 モニター:</translation>
    </message>
    <message>
        <source>⚙️ 模式:</source>
        <translation>⚙️ モード:</translation>
    </message>
    <message>
        <source>替换原声</source>
        <translation>元の音声を置き換え</translation>
    </message>
    <message>
        <source>只保留新录音，删除视频原有声音</source>
        <translation>新しい録音だけを残し、動画の元の音声を削除します</translation>
    </message>
    <message>
        <source>混合原声</source>
        <translation>元の音声とミックス</translation>
    </message>
    <message>
        <source>保留原声 + 新录音混合</source>
        <translation>元の音声 + 新しい録音をミックスします</translation>
    </message>
    <message>
        <source>📊 音量:</source>
        <translation>📊 音量:</translation>
    </message>
    <message>
        <source>原声</source>
        <translation>元の音声</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>🔇 选项:</source>
        <translation>🔇 オプション:</translation>
    </message>
    <message>
        <source>配音时静音播放（防回音）</source>
        <translation>アフレコ中はミュートで再生（エコー防止）</translation>
    </message>
    <message>
        <source>勾选后配音时视频静音播放，避免麦克风录到扬声器声音导致回音</source>
        <translation>チェックすると、アフレコ中は動画をミュートで再生し、スピーカーの音がマイクに入ってエコーになるのを防ぎます</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; 就绪</source>
        <translation>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; 準備完了</translation>
    </message>
    <message>
        <source> 停止</source>
        <translation> 停止</translation>
    </message>
    <message>
        <source> 开始配音</source>
        <translation> アフレコを開始</translation>
    </message>
    <message>
        <source>视频从头播放，同时录制麦克风
播放结束自动合成，或点击[停止]提前结束</source>
        <translation>動画を最初から再生しながらマイクで録音します
再生が終わると自動で合成します。[停止] をクリックすると途中で終了します</translation>
    </message>
    <message>
        <source>输出文件不能是正在编辑的源文件，请另选文件名。</source>
        <translation>出力ファイルに編集中の元ファイルは指定できません。別のファイル名を選んでください。</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>所选范围太短，至少 0.5 秒</source>
        <translation>選択範囲が短すぎます。0.5 秒以上にしてください</translation>
    </message>
    <message>
        <source> 停止播放</source>
        <translation> 再生を停止</translation>
    </message>
    <message>
        <source>✂️ 编辑视频</source>
        <translation>✂️ 動画を編集</translation>
    </message>
    <message>
        <source>提取失败</source>
        <translation>抽出に失敗しました</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>未生成</source>
        <translation>未生成</translation>
    </message>
    <message>
        <source>当前是正常速度（1.0倍速），无需变速处理</source>
        <translation>現在は標準速度（1.0 倍速）のため、速度変更は不要です</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>保存变速GIF</source>
        <translation>速度変更した GIF を保存</translation>
    </message>
    <message>
        <source>GIF动图</source>
        <translation>GIF アニメーション</translation>
    </message>
    <message>
        <source>保存变速视频</source>
        <translation>速度変更した動画を保存</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2...</source>
        <translation>%1 倍速で%2を処理中...</translation>
    </message>
    <message>
        <source>变速处理</source>
        <translation>速度変更</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2... %3%
已处理: %4 / %5</source>
        <translation>%1 倍速で%2を処理中... %3%
処理済み: %4 / %5</translation>
    </message>
    <message>
        <source>变速处理失败</source>
        <translation>速度変更に失敗しました</translation>
    </message>
    <message>
        <source>✅ %1变速完成！

原始时长: %2
新时长: %3
播放速度: %4倍
文件大小: %5 MB</source>
        <translation>✅ %1の速度変更が完了しました！

元の長さ: %2
新しい長さ: %3
再生速度: %4 倍
ファイルサイズ: %5 MB</translation>
    </message>
    <message>
        <source>⚠️ 无法计算：请先加载音频文件</source>
        <translation>⚠️ 計算できません：先に音声ファイルを読み込んでください</translation>
    </message>
    <message>
        <source>📊 预览信息：
• 音频总时长：%1
• 每段时长：%2 秒
• 将生成：%3 个文件
• 文件名：%4_001.%5 ~ %4_%6.%5
• 最后片段：%7 秒</source>
        <translation>📊 プレビュー情報：
• 音声の総時間：%1
• 1 区間の長さ：%2 秒
• 生成するファイル数：%3 個
• ファイル名：%4_001.%5 ~ %4_%6.%5
• 最後の区間：%7 秒</translation>
    </message>
    <message>
        <source>无法获取音频时长，请检查文件是否有效！</source>
        <translation>音声の長さを取得できません。ファイルが有効か確認してください！</translation>
    </message>
    <message>
        <source>正在切分音频...
将生成 %1 个文件</source>
        <translation>音声を分割中...
%1 個のファイルを生成します</translation>
    </message>
    <message>
        <source>音频切分</source>
        <translation>音声の分割</translation>
    </message>
    <message>
        <source>切分失败</source>
        <translation>分割に失敗しました</translation>
    </message>
    <message>
        <source>音频切分失败！

可能原因：
1. 音频格式不支持
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>音声の分割に失敗しました！

考えられる原因：
1. 音声形式に対応していない
2. ファイルが破損している
3. ディスク容量が不足している</translation>
    </message>
    <message>
        <source>切分完成</source>
        <translation>分割完了</translation>
    </message>
    <message>
        <source>🎉 音频切分完成！</source>
        <translation>🎉 音声の分割が完了しました！</translation>
    </message>
    <message>
        <source>已生成 %1 个文件
保存位置：%2</source>
        <translation>%1 個のファイルを生成しました
保存先：%2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>裁剪后的视频太短（至少需要0.5秒）</source>
        <translation>トリミング後の動画が短すぎます（0.5 秒以上必要）</translation>
    </message>
    <message>
        <source>保存为...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>保存超时</source>
        <translation>保存がタイムアウトしました</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>删除段覆盖了整个视频！没有内容可以保留。</source>
        <translation>削除区間が動画全体を覆っています！残す内容がありません。</translation>
    </message>
    <message>
        <source>保留的视频太短（至少需要0.5秒）</source>
        <translation>残る動画が短すぎます（0.5 秒以上必要）</translation>
    </message>
    <message>
        <source>正在裁剪视频... %1%</source>
        <translation>動画をトリミング中... %1%</translation>
    </message>
    <message>
        <source>正在提取视频片段...</source>
        <translation>動画の区間を抽出中...</translation>
    </message>
    <message>
        <source>正在提取片段 %1/%2...</source>
        <translation>区間 %1/%2 を抽出中...</translation>
    </message>
    <message>
        <source>提取片段 %1 失败</source>
        <translation>区間 %1 の抽出に失敗しました</translation>
    </message>
    <message>
        <source>正在合并片段...</source>
        <translation>区間を結合中...</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>一時ファイルを作成できません</translation>
    </message>
    <message>
        <source>合并视频失败</source>
        <translation>動画の結合に失敗しました</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>保存完了</translation>
    </message>
    <message>
        <source>✅ 已保存裁剪</source>
        <translation>✅ トリミングを保存しました</translation>
    </message>
    <message>
        <source>无效范围</source>
        <translation>無効な範囲</translation>
    </message>
    <message>
        <source>开始时间必须小于结束时间！
请在时间轴上选择要删除的片段。</source>
        <translation>開始時間は終了時間より前にしてください！
タイムラインで削除する区間を選択してください。</translation>
    </message>
    <message>
        <source>范围太小</source>
        <translation>範囲が小さすぎます</translation>
    </message>
    <message>
        <source>删除片段至少需要 0.1 秒！</source>
        <translation>削除区間は 0.1 秒以上必要です！</translation>
    </message>
    <message>
        <source>范围重叠</source>
        <translation>範囲の重複</translation>
    </message>
    <message>
        <source>新的删除片段与已有片段重叠！
请选择不重叠的时间范围。</source>
        <translation>新しい削除区間が既存の区間と重なっています！
重ならない時間範囲を選択してください。</translation>
    </message>
    <message>
        <source>删除 %1 - %2 (时长: %3)</source>
        <translation>%1 - %2 を削除（長さ: %3）</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>クリアの確認</translation>
    </message>
    <message>
        <source>确定要清空所有删除片段吗？</source>
        <translation>すべての削除区間をクリアしますか？</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>プレビューに失敗しました</translation>
    </message>
    <message>
        <source>无法生成该段预览片段</source>
        <translation>この区間のプレビューを生成できません</translation>
    </message>
    <message>
        <source>当前时间: </source>
        <translation>現在の時間: </translation>
    </message>
</context>
</TS>
