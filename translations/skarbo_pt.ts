<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
    <name>AIDialogWindow</name>
    <message>
        <source>AI 对话</source>
        <translation>Chat com IA</translation>
    </message>
    <message>
        <source>🤖 选择AI模型:</source>
        <translation>🤖 Modelo de IA:</translation>
    </message>
    <message>
        <source>选择要使用的AI模型</source>
        <translation>Escolher o modelo de IA a usar</translation>
    </message>
    <message>
        <source>🗑️ 新对话</source>
        <translation>🗑️ Nova conversa</translation>
    </message>
    <message>
        <source>清除对话历史，开始新的对话</source>
        <translation>Limpar o histórico e iniciar uma nova conversa</translation>
    </message>
    <message>
        <source>截图后，输入问题开始对话...</source>
        <translation>Após uma captura, digite uma pergunta para começar...</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Gerenciar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>📋 模板:</source>
        <translation>📋 Modelo:</translation>
    </message>
    <message>
        <source>请输入您的问题...
Enter 发送，Shift+Enter 换行</source>
        <translation>Digite sua pergunta...
Enter para enviar, Shift+Enter para nova linha</translation>
    </message>
    <message>
        <source>📤 发送</source>
        <translation>📤 Enviar</translation>
    </message>
    <message>
        <source>⏹ 停止</source>
        <translation>⏹ Parar</translation>
    </message>
    <message>
        <source>🔄 清空</source>
        <translation>🔄 Limpar</translation>
    </message>
    <message>
        <source>💡 深度思考</source>
        <translation>💡 Raciocínio profundo</translation>
    </message>
    <message>
        <source>开启后AI会先进行推理思考再回答，适合复杂问题（会消耗更多时间和Token）</source>
        <translation>A IA raciocina antes de responder; útil para perguntas complexas (mais tempo e tokens)</translation>
    </message>
    <message>
        <source>Skarbo AI - 视觉模型</source>
        <translation>Skarbo AI - modelo de visão</translation>
    </message>
    <message>
        <source>Skarbo AI（支持图片识别）</source>
        <translation>Skarbo AI (reconhece imagens)</translation>
    </message>
    <message>
        <source>Skarbo AI - 语言模型</source>
        <translation>Skarbo AI - modelo de linguagem</translation>
    </message>
    <message>
        <source>Skarbo AI（仅文本，自动识别文字）</source>
        <translation>Skarbo AI (só texto, reconhecimento automático do texto)</translation>
    </message>
    <message>
        <source>⚠️ 请配置支持图片识别的AI模型</source>
        <translation>⚠️ Configure um modelo de IA que reconheça imagens</translation>
    </message>
    <message>
        <source>📷 当前截图：</source>
        <translation>📷 Captura atual:</translation>
    </message>
    <message>
        <source>输入问题后发送，开始与 AI 对话</source>
        <translation>Digite uma pergunta e envie para conversar com a IA</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请输入问题！</source>
        <translation>Digite uma pergunta!</translation>
    </message>
    <message>
        <source>正在处理中，请稍候...</source>
        <translation>Processando, aguarde...</translation>
    </message>
    <message>
        <source>对话已被其他 AI 请求中断，请重新发送</source>
        <translation>Outra solicitação de IA interrompeu a conversa; envie a mensagem de novo</translation>
    </message>
    <message>
        <source>⏹ 已停止生成（内容未保存到对话历史）</source>
        <translation>⏹ Geração interrompida (conteúdo não salvo no histórico)</translation>
    </message>
    <message>
        <source>没有内容可复制</source>
        <translation>Nada para copiar</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copiar seleção</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Copiar tudo</translation>
    </message>
    <message>
        <source>请求速率超限</source>
        <translation>Limite de solicitações excedido</translation>
    </message>
    <message>
        <source>请稍后再试</source>
        <translation>Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>API 配额已用完</source>
        <translation>Cota da API esgotada</translation>
    </message>
    <message>
        <source>请检查账户余额或升级套餐</source>
        <translation>Verifique o saldo da conta ou melhore seu plano</translation>
    </message>
    <message>
        <source>API Key 无效</source>
        <translation>Chave de API inválida</translation>
    </message>
    <message>
        <source>请检查 API Key 是否正确</source>
        <translation>Verifique se a chave de API está correta</translation>
    </message>
    <message>
        <source>API 认证失败</source>
        <translation>Falha na autenticação da API</translation>
    </message>
    <message>
        <source>API 返回了错误</source>
        <translation>A API retornou um erro</translation>
    </message>
    <message>
        <source>请检查配置或稍后再试</source>
        <translation>Revise as configurações ou tente mais tarde</translation>
    </message>
    <message>
        <source>API 访问被拒绝</source>
        <translation>Acesso à API negado</translation>
    </message>
    <message>
        <source>请检查 API Key 权限或账户配额</source>
        <translation>Verifique as permissões da chave de API ou a cota da conta</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Solicitações demais</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用</source>
        <translation>Serviço de IA temporariamente indisponível</translation>
    </message>
    <message>
        <source>服务器出现问题，请稍后再试</source>
        <translation>Erro no servidor, tente mais tarde</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>请检查网络或 API 地址是否正确</source>
        <translation>Verifique a rede ou o endereço da API</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>O servidor fechou a conexão</translation>
    </message>
    <message>
        <source>找不到服务器</source>
        <translation>Servidor não encontrado</translation>
    </message>
    <message>
        <source>请检查 Base URL 是否正确</source>
        <translation>Verifique se a Base URL está correta</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>请检查网络连接</source>
        <translation>Verifique a conexão de rede</translation>
    </message>
    <message>
        <source>SSL 连接失败</source>
        <translation>Erro de conexão SSL</translation>
    </message>
    <message>
        <source>请检查网络环境或证书</source>
        <translation>Verifique a rede ou os certificados</translation>
    </message>
    <message>
        <source>服务器返回错误 (HTTP %1)</source>
        <translation>Erro do servidor (HTTP %1)</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Erro de conexão de rede</translation>
    </message>
    <message>
        <source>AI 没有返回内容</source>
        <translation>A IA não retornou conteúdo</translation>
    </message>
    <message>
        <source>请检查模型配置或稍后再试</source>
        <translation>Revise a configuração do modelo ou tente mais tarde</translation>
    </message>
    <message>
        <source>选择常用提示词模板...</source>
        <translation>Escolher um modelo de prompt...</translation>
    </message>
    <message>
        <source>请先输入内容再保存为模板</source>
        <translation>Digite um texto antes de salvá-lo como modelo</translation>
    </message>
    <message>
        <source>暂无已保存的模板</source>
        <translation>Nenhum modelo salvo</translation>
    </message>
    <message>
        <source>管理提示词模板</source>
        <translation>Gerenciar modelos de prompt</translation>
    </message>
    <message>
        <source>📋 共有 %1 个模板（勾选要删除的项）：</source>
        <translation>📋 Modelos: %1 (marque os que deseja excluir):</translation>
    </message>
    <message>
        <source>✓ 全选</source>
        <translation>✓ Tudo</translation>
    </message>
    <message>
        <source>⇄ 反选</source>
        <translation>⇄ Inverter seleção</translation>
    </message>
    <message>
        <source>🗑️ 删除选中</source>
        <translation>🗑️ Excluir seleção</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>请先勾选要删除的模板</source>
        <translation>Marque primeiro os modelos que deseja excluir</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>确定要删除 %1 个模板吗？</source>
        <translation>Excluir %1 modelos?</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>Não foi possível ler a resposta do servidor</translation>
    </message>
    <message>
        <source>请检查 Base URL 或稍后再试</source>
        <translation>Verifique a Base URL ou tente novamente mais tarde</translation>
    </message>
</context>
<context>
    <name>AIServiceRefusal</name>
    <message>
        <source>翻译功能需要 AI 服务。</source>
        <translation>A tradução precisa de um serviço de IA.</translation>
    </message>
    <message>
        <source>智能解读功能需要 AI 服务。</source>
        <translation>A análise inteligente precisa de um serviço de IA.</translation>
    </message>
    <message>
        <source>表格识别功能需要 AI 服务。</source>
        <translation>O reconhecimento de tabelas precisa de um serviço de IA.</translation>
    </message>
    <message>
        <source>AI 对话功能需要支持图片识别的 AI 服务。</source>
        <translation>O chat com IA precisa de um serviço de IA que consiga ler imagens.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能需要 Skarbo AI 服务，此版本没有配置该服务的地址，无法使用。</source>
        <translation>O reconhecimento de fórmulas LaTeX precisa do serviço Skarbo AI, e esta versão não tem o endereço dele configurado, por isso não pode ser usado.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能仅支持 Skarbo AI 服务。</source>
        <translation>O reconhecimento de fórmulas LaTeX só funciona com o serviço Skarbo AI.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>Em &quot;Configurações de serviços de IA&quot;, marque &quot;Skarbo AI&quot;, ou marque &quot;Serviço de IA personalizado&quot; e adicione seu próprio serviço de modelo de linguagem (uma Base URL compatível com OpenAI e uma chave de API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>Em &quot;Configurações de serviços de IA&quot;, marque &quot;Serviço de IA personalizado&quot; e adicione seu próprio serviço de modelo de linguagem (uma Base URL compatível com OpenAI e uma chave de API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>Em &quot;Configurações de serviços de IA&quot;, marque &quot;Skarbo AI&quot;, ou marque &quot;Serviço de IA personalizado&quot; e adicione um serviço de modelo de linguagem que consiga ler imagens (uma Base URL compatível com OpenAI e uma chave de API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>Em &quot;Configurações de serviços de IA&quot;, marque &quot;Serviço de IA personalizado&quot; e adicione um serviço de modelo de linguagem que consiga ler imagens (uma Base URL compatível com OpenAI e uma chave de API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并启用百度表格识别（填写 API Key 和 Secret Key）。</source>
        <translation>Em &quot;Configurações de serviços de IA&quot;, marque &quot;Skarbo AI&quot;, ou marque &quot;Serviço de IA personalizado&quot; e ative o reconhecimento de tabelas Baidu (com a chave de API e a chave secreta).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，启用百度表格识别并填写 API Key 和 Secret Key。</source>
        <translation>Em &quot;Configurações de serviços de IA&quot;, marque &quot;Serviço de IA personalizado&quot;, ative o reconhecimento de tabelas Baidu e informe a chave de API e a chave secreta.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」。</source>
        <translation>Em &quot;Configurações de serviços de IA&quot;, marque &quot;Skarbo AI&quot;.</translation>
    </message>
    <message>
        <source>需要配置AI模型</source>
        <translation>É preciso configurar um modelo de IA</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Função indisponível</translation>
    </message>
    <message>
        <source>翻译服务不可用</source>
        <translation>Serviço de tradução indisponível</translation>
    </message>
    <message>
        <source>没有配置可用的翻译服务！</source>
        <translation>Nenhum serviço de tradução utilizável está configurado!</translation>
    </message>
    <message>
        <source>服务未配置</source>
        <translation>Serviço não configurado</translation>
    </message>
    <message>
        <source>表格识别服务未配置或未启用。</source>
        <translation>O serviço de reconhecimento de tabelas não está configurado ou não está ativado.</translation>
    </message>
    <message>
        <source>AI服务不可用</source>
        <translation>Serviço de IA indisponível</translation>
    </message>
    <message>
        <source>没有配置可用的AI服务！</source>
        <translation>Nenhum serviço de IA utilizável está configurado!</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR indisponível</translation>
    </message>
    <message>
        <source>请先在 AI 服务设置中启用 OCR 服务</source>
        <translation>Ative primeiro um serviço de OCR nas configurações de serviços de IA</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR indisponível</translation>
    </message>
    <message>
        <source>翻译功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>A tradução precisa primeiro reconhecer o texto da captura
Baixe primeiro os modelos de OCR ou configure um serviço em nuvem.</translation>
    </message>
    <message>
        <source>智能解读功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>A análise inteligente precisa primeiro reconhecer o texto da captura
Baixe primeiro os modelos de OCR ou configure um serviço em nuvem.</translation>
    </message>
    <message>
        <source>打开 AI 服务配置</source>
        <translation>Abrir as configurações de serviços de IA</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsDialog</name>
    <message>
        <source>使用说明</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>AI 服务配置</source>
        <translation>Configurações de serviços de IA</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Tradução</translation>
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
        <translation>Manter a formatação</translation>
    </message>
    <message>
        <source>尽可能保留原文的换行、段落和排版格式</source>
        <translation>Manter ao máximo as quebras de linha, os parágrafos e a formatação do original</translation>
    </message>
    <message>
        <source>翻译模式:</source>
        <translation>Modo de tradução:</translation>
    </message>
    <message>
        <source>AI 服务来源</source>
        <translation>Fontes de serviços de IA</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Seleção múltipla, prioridade fixa: personalizado &gt; Skarbo &gt; local</translation>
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
        <translation>← Sem configuração, pronto para usar</translation>
    </message>
    <message>
        <source>⚙️ 自定义 AI 服务</source>
        <translation>⚙️ Serviço de IA personalizado</translation>
    </message>
    <message>
        <source>← 使用您自己的 API Key</source>
        <translation>← Com sua própria chave de API</translation>
    </message>
    <message>
        <source>💻 只使用本地服务</source>
        <translation>💻 Só serviços locais</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>← 仅本地OCR，无需联网</source>
        <translation>← Só OCR local, sem rede</translation>
    </message>
    <message>
        <source>配置您自己的 AI 服务账户。大模型服务可以自由添加和删除，特定服务（如百度 OCR）为固定配置。</source>
        <translation>Configure suas próprias contas de serviços de IA. Os serviços de modelos de linguagem podem ser adicionados e removidos livremente; os serviços específicos (como Baidu OCR) têm configuração fixa.</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Modelos de linguagem</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Adicionar serviço</translation>
    </message>
    <message>
        <source>暂无配置，点击「+ 添加服务」添加您的大模型服务</source>
        <translation>Sem configuração; clique em &quot;+ Adicionar serviço&quot; para adicionar seu serviço de modelo de linguagem</translation>
    </message>
    <message>
        <source>特定服务</source>
        <translation>Serviços específicos</translation>
    </message>
    <message>
        <source>以下服务为特定能力服务，配置项固定不可增删。</source>
        <translation>Estes serviços oferecem uma função específica; suas opções são fixas.</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Ativar o serviço Baidu OCR</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Reconhecimento de tabelas Baidu</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Ativar o reconhecimento de tabelas Baidu</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>URL do reconhecimento de tabelas:</translation>
    </message>
    <message>
        <source>Skarbo AI 云服务</source>
        <translation>Serviço em nuvem Skarbo AI</translation>
    </message>
    <message>
        <source>无需配置，开箱即用的 AI 能力</source>
        <translation>Funções de IA prontas para usar, sem configuração</translation>
    </message>
    <message>
        <source>本地离线服务</source>
        <translation>Serviços locais offline</translation>
    </message>
    <message>
        <source>完全离线运行，无需网络连接</source>
        <translation>Funciona totalmente sem conexão à rede</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>确定要删除服务「%1」吗？</source>
        <translation>Excluir o serviço &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>加载配置失败</source>
        <translation>Erro ao carregar a configuração</translation>
    </message>
    <message>
        <source>配置错误</source>
        <translation>Erro de configuração</translation>
    </message>
    <message>
        <source>百度 OCR 已启用但 API Key 或 Secret Key 为空！</source>
        <translation>O Baidu OCR está ativado, mas a chave de API ou a chave secreta está vazia!</translation>
    </message>
    <message>
        <source>百度表格识别已启用但 API Key 或 Secret Key 为空！</source>
        <translation>O reconhecimento de tabelas Baidu está ativado, mas a chave de API ou a chave secreta está vazia!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>加载配置时发生错误：%1
将使用默认配置。</source>
        <translation>Erro ao carregar a configuração: %1
Será usada a configuração padrão.</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 API Key 为空！</source>
        <translation>O serviço “%1” está ativado, mas a chave de API está vazia!</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 Base URL 为空！</source>
        <translation>O serviço “%1” está ativado, mas a Base URL está vazia!</translation>
    </message>
    <message>
        <source>保存配置时发生错误：%1</source>
        <translation>Erro ao salvar a configuração: %1</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsWidget</name>
    <message>
        <source>AI 服务来源</source>
        <translation>Fontes de serviços de IA</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Seleção múltipla, prioridade fixa: personalizado &gt; Skarbo &gt; local</translation>
    </message>
    <message>
        <source>自定义 AI 服务（使用自己的 API Key）</source>
        <translation>Serviço de IA personalizado (sua própria chave de API)</translation>
    </message>
    <message>
        <source>配置自己的大语言模型和特定服务，优先级最高</source>
        <translation>Configure seus próprios modelos de linguagem e serviços específicos; prioridade máxima</translation>
    </message>
    <message>
        <source>Skarbo AI（推荐，开箱即用）</source>
        <translation>Skarbo AI (recomendado, pronto para usar)</translation>
    </message>
    <message>
        <source>云端AI服务，功能完整，无需配置</source>
        <translation>Serviço de IA em nuvem, completo, sem configuração</translation>
    </message>
    <message>
        <source>仅本地服务（离线，仅支持OCR）</source>
        <translation>Só serviços locais (offline, só OCR)</translation>
    </message>
    <message>
        <source>无需联网，仅使用本地OCR功能，优先级最低</source>
        <translation>Sem rede, só OCR local; prioridade mínima</translation>
    </message>
    <message>
        <source>OCR 配置</source>
        <translation>Configurações de OCR</translation>
    </message>
    <message>
        <source>显示识别结果窗口（默认）</source>
        <translation>Mostrar a janela de resultados (padrão)</translation>
    </message>
    <message>
        <source>OCR 完成后弹出结果窗口，可查看、编辑和复制</source>
        <translation>Após o OCR, abre-se uma janela para ver, editar e copiar o texto</translation>
    </message>
    <message>
        <source>不显示窗口，自动复制到剪贴板</source>
        <translation>Sem janela, copiar para a área de transferência</translation>
    </message>
    <message>
        <source>OCR 完成后直接将识别文本复制到剪贴板，不弹出窗口</source>
        <translation>Após o OCR, o texto reconhecido é copiado direto para a área de transferência, sem janela</translation>
    </message>
    <message>
        <source>OCR结果窗口默认置顶</source>
        <translation>Janela de resultados do OCR sempre visível por padrão</translation>
    </message>
    <message>
        <source>勾选后，新打开的OCR识别结果窗口将自动置顶显示，方便摘抄内容</source>
        <translation>As novas janelas de resultados do OCR ficam sempre visíveis, útil para copiar o texto</translation>
    </message>
    <message>
        <source>💡 置顶后窗口将保持在最前，不会被其他窗口遮挡。每个窗口仍可单独取消置顶。</source>
        <translation>💡 Uma janela sempre visível não fica coberta por outras. Cada janela pode desativar isso separadamente.</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Tradução</translation>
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
        <translation>Estilo de tradução:</translation>
    </message>
    <message>
        <source>翻译模式：</source>
        <translation>Modo de tradução:</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Modelos de linguagem</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Adicionar serviço</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Ativar o serviço Baidu OCR</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Reconhecimento de tabelas Baidu</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Ativar o reconhecimento de tabelas Baidu</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>URL do reconhecimento de tabelas:</translation>
    </message>
</context>
<context>
    <name>AISettingsParts</name>
    <message>
        <source>请输入百度 API Key</source>
        <translation>Digite a chave de API do Baidu</translation>
    </message>
    <message>
        <source>请输入百度 Secret Key</source>
        <translation>Digite a chave secreta do Baidu</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>抹除原文背景</source>
        <translation>Apagar o fundo do texto original</translation>
    </message>
    <message>
        <source>在叠加译文前，用背景色填充原文区域</source>
        <translation>Preencher a área do texto original com a cor de fundo antes de sobrepor a tradução</translation>
    </message>
    <message>
        <source>译文偏移:</source>
        <translation>Deslocamento da tradução:</translation>
    </message>
    <message>
        <source>所有译文整体向下偏移的像素数</source>
        <translation>Pixels para deslocar todas as traduções para baixo</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>Literal</translation>
    </message>
    <message>
        <source>逐字逐句翻译，保持原文结构</source>
        <translation>Tradução palavra por palavra, mantém a estrutura do original</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>根据语境灵活翻译，更符合目标语言习惯（推荐）</source>
        <translation>Tradução flexível conforme o contexto, mais natural no idioma de destino (recomendado)</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>Localizada</translation>
    </message>
    <message>
        <source>文化适配翻译，转换习语和文化特定表达</source>
        <translation>Adaptação cultural: adapta expressões idiomáticas e culturais</translation>
    </message>
    <message>
        <source>文本翻译</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>译文显示在文本面板中，通顺自然</source>
        <translation>A tradução aparece em um painel de texto, fluida e natural</translation>
    </message>
    <message>
        <source>图片翻译</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>译文直接叠加到原图上，方便对照</source>
        <translation>A tradução é sobreposta diretamente à imagem para facilitar a comparação</translation>
    </message>
    <message>
        <source>此版本未配置 Skarbo AI 服务地址，不可用</source>
        <translation>Indisponível: esta versão não tem o endereço do serviço Skarbo AI</translation>
    </message>
</context>
<context>
    <name>BaiduOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>Imagem grande demais, capture uma região menor</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Dados de captura inválidos, capture novamente</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>A resposta não é um objeto JSON válido</translation>
    </message>
    <message>
        <source>响应中没有 words_result 字段</source>
        <translation>A resposta não contém o campo words_result</translation>
    </message>
</context>
<context>
    <name>BaiduServiceBase</name>
    <message>
        <source>已开始新的识别，此请求已取消</source>
        <translation>Um novo reconhecimento foi iniciado; esta solicitação foi cancelada</translation>
    </message>
</context>
<context>
    <name>BaiduTableOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>Imagem grande demais, capture uma região menor</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Dados de captura inválidos, capture novamente</translation>
    </message>
</context>
<context>
    <name>ComponentDownloader</name>
    <message>
        <source>未知源</source>
        <translation>Origem desconhecida</translation>
    </message>
    <message>
        <source>所有下载源均失败 (%1/%2)：

最后错误：%3

请检查：
1. 网络连接是否正常
2. 防火墙设置
3. 稍后重试</source>
        <translation>Todas as origens de download falharam (%1/%2):

Último erro: %3

Verifique:
1. a conexão de rede
2. as configurações do firewall
3. e tente novamente mais tarde</translation>
    </message>
    <message>
        <source>下载的文件超过 %1 MB，已停止下载</source>
        <translation>O arquivo baixado excede %1 MB; download interrompido</translation>
    </message>
    <message>
        <source>解压文件失败：解压后的文件超过 %1 MB</source>
        <translation>Falha ao extrair: os arquivos extraídos excederiam %1 MB</translation>
    </message>
    <message>
        <source>解压文件失败：压缩包中的条目超过 %1 个</source>
        <translation>Falha ao extrair: o arquivo compactado contém mais de %1 entradas</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>即将开始录制...</source>
        <translation>Iniciando a gravação...</translation>
    </message>
</context>
<context>
    <name>CredentialRedirect</name>
    <message>
        <source>服务地址重定向到了其他主机，已停止请求</source>
        <translation>O endereço do serviço redirecionou para outro host; a solicitação foi interrompida</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>OCR 模型文件</source>
        <translation>Arquivos de modelo de OCR</translation>
    </message>
    <message>
        <source>视频编码组件</source>
        <translation>Componente de codificação de vídeo</translation>
    </message>
    <message>
        <source>组件</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>下载组件</source>
        <translation>Baixar componente</translation>
    </message>
    <message>
        <source>正在下载 %1</source>
        <translation>Baixando %1</translation>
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
        <translation>%1 baixado e instalado!</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Erro de download</translation>
    </message>
    <message>
        <source>%1 下载失败：
%2

请检查网络连接后重试。</source>
        <translation>Erro ao baixar %1:
%2

Verifique a conexão de rede e tente novamente.</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Cancelar download</translation>
    </message>
    <message>
        <source>确定要取消下载吗？</source>
        <translation>Cancelar o download?</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置经过校验的下载源。</source>
        <translation>Não é possível baixar %1: esta versão não tem nenhuma fonte de download verificada configurada.</translation>
    </message>
    <message>
        <source>

请通过系统的软件包安装 ffmpeg（含 ffprobe），或手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Instale o ffmpeg (com ffprobe) pelos pacotes do sistema, ou coloque %1 manualmente nesta pasta:
%2</translation>
    </message>
    <message>
        <source>

请手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Coloque %1 manualmente nesta pasta:
%2</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置下载源。</source>
        <translation>Não é possível baixar %1: esta versão não tem nenhuma fonte de download configurada.</translation>
    </message>
</context>
<context>
    <name>EditableTextBox</name>
    <message>
        <source>字体: %1pt</source>
        <translation>Fonte: %1pt</translation>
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
        <translation>Explorador de arquivos</translation>
    </message>
    <message>
        <source>此电脑</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>桌面</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documentos</translation>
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
        <translation>Ícone da bandeja do sistema</translation>
    </message>
    <message>
        <source>选择图标...</source>
        <translation>Escolher ícone...</translation>
    </message>
    <message>
        <source>选择自定义的托盘图标文件（支持 .ico .png .jpg .svg 格式）</source>
        <translation>Escolher um arquivo de ícone personalizado (formatos .ico .png .jpg .svg)</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>恢复为应用程序默认图标</source>
        <translation>Voltar ao ícone padrão do aplicativo</translation>
    </message>
    <message>
        <source>当前：默认图标</source>
        <translation>Atual: ícone padrão</translation>
    </message>
    <message>
        <source>💡 推荐使用 32×32 或 64×64 像素的 .ico 或 .png 格式图标（支持透明背景）</source>
        <translation>💡 Recomenda-se um ícone .ico ou .png de 32×32 ou 64×64 pixels (aceita fundo transparente)</translation>
    </message>
    <message>
        <source>性能兼容</source>
        <translation>Desempenho e compatibilidade</translation>
    </message>
    <message>
        <source>低配置模式（减少截图卡顿）</source>
        <translation>Modo de baixo consumo (capturas mais fluidas)</translation>
    </message>
    <message>
        <source>适用于低核/低性能设备，降低后台检测频率并限制并发任务。</source>
        <translation>Para computadores com poucos núcleos ou pouco potentes: reduz a detecção em segundo plano e limita as tarefas simultâneas.</translation>
    </message>
    <message>
        <source>开启后会降低后台检测频率，并在截图时减少预缓存竞争；UI元素高亮响应可能略有延迟。</source>
        <translation>Reduz a frequência da detecção em segundo plano e a concorrência do pré-carregamento ao capturar; o destaque de elementos da interface pode ficar um pouco mais lento.</translation>
    </message>
    <message>
        <source>选择托盘图标</source>
        <translation>Escolher o ícone da bandeja</translation>
    </message>
    <message>
        <source>图标文件 (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;所有文件 (*)</source>
        <translation>Arquivos de ícone (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Atual: %1</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Erro ao carregar</translation>
    </message>
    <message>
        <source>所选文件不是有效的图片格式，请选择 .ico、.png、.jpg 或 .svg 格式的图标文件。</source>
        <translation>O arquivo escolhido não é uma imagem válida; escolha um ícone em formato .ico, .png, .jpg ou .svg.</translation>
    </message>
</context>
<context>
    <name>HistoryBrowserWindow</name>
    <message>
        <source>今天</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Ontem</translation>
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
        <translation>Histórico de capturas</translation>
    </message>
    <message>
        <source>加载中...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>📅 筛选:</source>
        <translation>📅 Filtro:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>本月</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source> 精选</source>
        <translation> Favoritas</translation>
    </message>
    <message>
        <source>仅显示收藏的截图</source>
        <translation>Mostrar só as capturas favoritas</translation>
    </message>
    <message>
        <source>搜索截图内容 (OCR)...</source>
        <translation>Buscar no conteúdo das capturas (OCR)...</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>  %1 (%2 张)</source>
        <translation>  %1 (%2)</translation>
    </message>
    <message>
        <source>📥 加载更多 (%1 张)</source>
        <translation>📥 Carregar mais (%1)</translation>
    </message>
    <message>
        <source>🔍

未找到包含 &quot;%1&quot; 的截图

请尝试其他关键词</source>
        <translation>🔍

Nenhuma captura contém &quot;%1&quot;

Tente outras palavras-chave</translation>
    </message>
    <message>
        <source>★

暂无收藏的截图

点击卡片上的 ☆ 按钮收藏截图</source>
        <translation>★

Nenhuma captura favorita

Clique no botão ☆ de um cartão para favoritar a captura</translation>
    </message>
    <message>
        <source>📷

该时间段暂无截图

可选择其他时间范围</source>
        <translation>📷

Nenhuma captura neste período

Escolha outro intervalo de tempo</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 0 张)</source>
        <translation>Capturas (%1 no total, 0 no filtro)</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，%2)</source>
        <translation>Capturas (%1 no total, %2)</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 %2 张，%3)</source>
        <translation>Capturas (%1 no total, %2 no filtro, %3)</translation>
    </message>
    <message>
        <source> - 已显示最近 %1 张</source>
        <translation> - exibindo %1</translation>
    </message>
    <message>
        <source>已显示最近 \d+ 张</source>
        <translation>exibindo \d+</translation>
    </message>
    <message>
        <source>已显示最近 %1 张</source>
        <translation>exibindo %1</translation>
    </message>
    <message>
        <source>🔍 找到 %1 张包含 &quot;%2&quot; 的截图</source>
        <translation>🔍 %1 capturas contêm &quot;%2&quot;</translation>
    </message>
    <message>
        <source>🔍 未找到包含 &quot;%1&quot; 的截图</source>
        <translation>🔍 Nenhuma captura contém &quot;%1&quot;</translation>
    </message>
    <message>
        <source>🖼️ 打开预览</source>
        <translation>🖼️ Abrir pré-visualização</translation>
    </message>
    <message>
        <source>📂 在文件夹中显示</source>
        <translation>📂 Mostrar na pasta</translation>
    </message>
    <message>
        <source>📋 复制路径</source>
        <translation>📋 Copiar caminho</translation>
    </message>
    <message>
        <source>🗑️ 删除</source>
        <translation>🗑️ Excluir</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>无法加载图片文件</source>
        <translation>Não é possível carregar o arquivo de imagem</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>确定要删除这张截图吗？
%1</source>
        <translation>Excluir esta captura?
%1</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message>
        <source>无法删除这张截图：
%1</source>
        <translation>Não é possível excluir esta captura:
%1</translation>
    </message>
</context>
<context>
    <name>HistoryListItemWidget</name>
    <message>
        <source>📐  尺寸: 加载中...</source>
        <translation>📐  Dimensões: carregando...</translation>
    </message>
    <message>
        <source>💾  大小: %1</source>
        <translation>💾  Tamanho: %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Cop.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excl.</translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation>Desfavoritar</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favoritar</translation>
    </message>
    <message>
        <source>📐  大小: %1 x %2</source>
        <translation>📐  Dimensões: %1 x %2</translation>
    </message>
</context>
<context>
    <name>HotkeySettingsWidget</name>
    <message>
        <source>⌨️ 快捷键详细设置</source>
        <translation>⌨️ Configuração detalhada de atalhos</translation>
    </message>
    <message>
        <source>📷 截图/贴图：</source>
        <translation>📷 Capturar/fixar:</translation>
    </message>
    <message>
        <source>🎥 录制（开始/停止）：</source>
        <translation>🎥 Gravar (início/fim):</translation>
    </message>
    <message>
        <source>⏸️ 暂停/恢复录制：</source>
        <translation>⏸️ Pausar/retomar:</translation>
    </message>
    <message>
        <source>🖼️ 剪贴板贴图：</source>
        <translation>🖼️ Fixar a área de transf.:</translation>
    </message>
    <message>
        <source>📁 保存到文件夹：</source>
        <translation>📁 Salvar na pasta:</translation>
    </message>
    <message>
        <source>🎨 标注工具快捷键</source>
        <translation>🎨 Atalhos de anotação</translation>
    </message>
    <message>
        <source>📏 画线条：</source>
        <translation>📏 Linha:</translation>
    </message>
    <message>
        <source>➡️ 画箭头：</source>
        <translation>➡️ Seta:</translation>
    </message>
    <message>
        <source>⭕ 画圆形：</source>
        <translation>⭕ Círculo:</translation>
    </message>
    <message>
        <source>▭ 画矩形：</source>
        <translation>▭ Retângulo:</translation>
    </message>
    <message>
        <source>❌ 退出标注：</source>
        <translation>❌ Fim da anotação:</translation>
    </message>
    <message>
        <source>🤖 AI功能快捷键</source>
        <translation>🤖 Atalhos de IA</translation>
    </message>
    <message>
        <source>📝 文字识别 (OCR)：</source>
        <translation>📝 Texto (OCR):</translation>
    </message>
    <message>
        <source>📊 提取表格：</source>
        <translation>📊 Extrair tabela:</translation>
    </message>
    <message>
        <source>📐 提取公式：</source>
        <translation>📐 Extrair fórmula:</translation>
    </message>
    <message>
        <source>🌐 翻译：</source>
        <translation>🌐 Traduzir:</translation>
    </message>
    <message>
        <source>💡 智能解读：</source>
        <translation>💡 Análise inteligente:</translation>
    </message>
    <message>
        <source>💬 AI 对话框：</source>
        <translation>💬 Chat com IA:</translation>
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
        <translation>Win + clique esquerdo</translation>
    </message>
    <message>
        <source>Win + 鼠标中键</source>
        <translation>Win + clique do meio</translation>
    </message>
    <message>
        <source>Win + 鼠标右键</source>
        <translation>Win + clique direito</translation>
    </message>
    <message>
        <source>选择截图快捷键的触发方式</source>
        <translation>Escolher como a captura é acionada</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>清除此快捷键（禁用快捷键）</source>
        <translation>Limpar este atalho (desativá-lo)</translation>
    </message>
    <message>
        <source>已禁用</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>不支持的快捷键</source>
        <translation>Atalho não suportado</translation>
    </message>
    <message>
        <source>该按键当前不支持作为全局快捷键，请改用字母、数字、F1-F12 或常用功能键组合。</source>
        <translation>Esta tecla não é suportada como atalho global; use uma letra, um número, F1-F12 ou uma combinação com as teclas modificadoras comuns.</translation>
    </message>
    <message>
        <source>清除此快捷键</source>
        <translation>Limpar este atalho</translation>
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
        <translation>✅ Tradução copiada</translation>
    </message>
</context>
<context>
    <name>ImageViewerWindow</name>
    <message>
        <source>图片查看器 - Skarbo</source>
        <translation>Visualizador de imagens - Skarbo</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Girar imagem</translation>
    </message>
    <message>
        <source>透视矫正</source>
        <translation>Correção de perspectiva</translation>
    </message>
    <message>
        <source>调整图片尺寸和质量</source>
        <translation>Tamanho e qualidade da imagem</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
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
        <translation>Numeração [próximo: 1] (clique de novo para reiniciar)</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>OCR识别</source>
        <translation>Reconhecimento OCR</translation>
    </message>
    <message>
        <source>打印 (Ctrl+P)</source>
        <translation>Imprimir (Ctrl+P)</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Salvar (Ctrl+S)</translation>
    </message>
    <message>
        <source>不限比例</source>
        <translation>Proporção livre</translation>
    </message>
    <message>
        <source>1:1 (正方形/头像)</source>
        <translation>1:1 (quadrado/avatar)</translation>
    </message>
    <message>
        <source>── 证件照 ──</source>
        <translation>── Fotos 3x4 ──</translation>
    </message>
    <message>
        <source>1寸照 (2.5×3.5cm)</source>
        <translation>Foto 1 polegada (2,5×3,5 cm)</translation>
    </message>
    <message>
        <source>2寸照 (3.5×5.3cm)</source>
        <translation>Foto 2 polegadas (3,5×5,3 cm)</translation>
    </message>
    <message>
        <source>小1寸 (2.2×3.2cm)</source>
        <translation>1 polegada pequena (2,2×3,2 cm)</translation>
    </message>
    <message>
        <source>身份证照 (2.6×3.2cm)</source>
        <translation>Documento de identidade (2,6×3,2 cm)</translation>
    </message>
    <message>
        <source>护照照 (3.3×4.8cm)</source>
        <translation>Passaporte (3,3×4,8 cm)</translation>
    </message>
    <message>
        <source>不限尺寸</source>
        <translation>Tamanho livre</translation>
    </message>
    <message>
        <source>1寸照 (295×413)</source>
        <translation>Foto 1 polegada (295×413)</translation>
    </message>
    <message>
        <source>2寸照 (413×626)</source>
        <translation>Foto 2 polegadas (413×626)</translation>
    </message>
    <message>
        <source>小1寸 (260×378)</source>
        <translation>1 polegada pequena (260×378)</translation>
    </message>
    <message>
        <source>身份证照 (358×441)</source>
        <translation>Documento de identidade (358×441)</translation>
    </message>
    <message>
        <source>护照照 (390×567)</source>
        <translation>Passaporte (390×567)</translation>
    </message>
    <message>
        <source>逆时针旋转90°</source>
        <translation>Girar 90° à esquerda</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Girar 90° à direita</translation>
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
        <translation>Correção da imagem</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置</source>
        <translation>Clique nos quatro cantos da imagem

em qualquer ordem
a posição é reconhecida automaticamente</translation>
    </message>
    <message>
        <source>进度: 0/4</source>
        <translation>Progresso: 0/4</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>应用矫正</source>
        <translation>Aplicar correção</translation>
    </message>
    <message>
        <source>调整图片</source>
        <translation>Ajustar imagem</translation>
    </message>
    <message>
        <source>尺寸调整</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>保持宽高比</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>质量压缩</source>
        <translation>Compressão</translation>
    </message>
    <message>
        <source>质量越低，文件越小</source>
        <translation>Quanto menor a qualidade, menor o arquivo</translation>
    </message>
    <message>
        <source>💾 压缩保存</source>
        <translation>💾 Comprimir e salvar</translation>
    </message>
    <message>
        <source>使用当前设置的尺寸和质量压缩图片并保存为JPEG格式</source>
        <translation>Comprimir a imagem com o tamanho e a qualidade escolhidos e salvar como JPEG</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>应用当前尺寸设置到图片（不保存到硬盘）</source>
        <translation>Aplicar o tamanho escolhido à imagem (sem salvar no disco)</translation>
    </message>
    <message>
        <source>新尺寸: %1 × %2
预估大小: %3
(JPEG %4%)</source>
        <translation>Novo tamanho: %1 × %2
Tamanho estimado: %3
(JPEG %4%)</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Numeração [próximo: %1] (clique de novo para reiniciar)</translation>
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
        <translation>Desenhe primeiro a região de recorte</translation>
    </message>
    <message>
        <source>✓ 100% 原始尺寸</source>
        <translation>✓ 100% tamanho original</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>Não é possível carregar a imagem:
%1</translation>
    </message>
    <message>
        <source>图片查看器 - %1 (%2/%3) - Skarbo</source>
        <translation>Visualizador de imagens - %1 (%2/%3) - Skarbo</translation>
    </message>
    <message>
        <source>未保存的编辑</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>当前图片有未保存的编辑</source>
        <translation>A imagem atual tem alterações não salvas</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>不再提示，直接切换</source>
        <translation>Não perguntar de novo</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再切换？</source>
        <translation>Salvar as alterações antes de trocar de imagem?</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>Salvar e trocar</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再关闭？</source>
        <translation>Salvar as alterações antes de fechar?</translation>
    </message>
    <message>
        <source>保存并关闭</source>
        <translation>Salvar e fechar</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>GIF图片 (*.gif)</source>
        <translation>Imagem GIF (*.gif)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Imagem WebP (*.webp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Arquivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG矢量图 (*.svg)</source>
        <translation>Imagem vetorial SVG (*.svg)</translation>
    </message>
    <message>
        <source>ICO图标 (*.ico)</source>
        <translation>Ícone ICO (*.ico)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>保存图片 (支持格式转换)</source>
        <translation>Salvar imagem (aceita conversão de formato)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo com sucesso</translation>
    </message>
    <message>
        <source>图片已保存！

格式转换: %1 → %2
保存路径: %3</source>
        <translation>Imagem salva!

Conversão de formato: %1 → %2
Caminho: %3</translation>
    </message>
    <message>
        <source>无法将位图转换为 SVG 矢量格式。

SVG 是矢量图格式，只能从矢量源创建。
您可以选择其他格式（PNG、JPEG、PDF、ICO 等）。</source>
        <translation>Não é possível converter um bitmap para o formato vetorial SVG.

SVG é um formato vetorial que só é criado a partir de uma origem vetorial.
Você pode escolher outro formato (PNG, JPEG, PDF, ICO etc.).</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件。</source>
        <translation>Não é possível criar o arquivo PDF.</translation>
    </message>
    <message>
        <source>图片尺寸过大</source>
        <translation>Imagem grande demais</translation>
    </message>
    <message>
        <source>当前图片尺寸: %1 × %2

ICO 图标最大支持 256×256 像素。
是否自动缩放到 256×256？

选择 [否] 将取消保存。</source>
        <translation>Tamanho da imagem: %1 × %2

Um ícone ICO aceita no máximo 256×256 pixels.
Reduzir automaticamente para 256×256?

Se escolher [Não], o salvamento é cancelado.</translation>
    </message>
    <message>
        <source>用户取消保存</source>
        <translation>Salvamento cancelado pelo usuário</translation>
    </message>
    <message>
        <source>保存 ICO 文件失败。

可能的原因：
1. Qt ICO 插件未安装
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Erro ao salvar o arquivo ICO.

Causas possíveis:
1. o plugin ICO do Qt não está instalado
2. espaço em disco insuficiente
3. sem permissão de gravação</translation>
    </message>
    <message>
        <source>保存图片失败。

可能的原因：
1. 该格式不支持
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Erro ao salvar a imagem.

Causas possíveis:
1. formato não suportado
2. espaço em disco insuficiente
3. sem permissão de gravação</translation>
    </message>
    <message>
        <source>压缩保存图片</source>
        <translation>Comprimir e salvar imagem</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg);;WebP图片 (*.webp);;所有文件 (*.*)</source>
        <translation>Imagem JPEG (*.jpg *.jpeg);;Imagem WebP (*.webp);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>无法保存图片。

可能的原因：
1. 磁盘空间不足
2. 没有写入权限
3. 文件路径无效</source>
        <translation>Não é possível salvar a imagem.

Causas possíveis:
1. espaço em disco insuficiente
2. sem permissão de gravação
3. caminho de arquivo inválido</translation>
    </message>
    <message>
        <source>压缩保存成功</source>
        <translation>Imagem comprimida e salva</translation>
    </message>
    <message>
        <source>图片已压缩保存！

尺寸: %1 × %2 像素
质量: %3%
文件大小: %4

保存位置:
%5</source>
        <translation>Imagem comprimida e salva!

Tamanho: %1 × %2 pixels
Qualidade: %3%
Tamanho do arquivo: %4

Local:
%5</translation>
    </message>
    <message>
        <source>无法打印</source>
        <translation>Não é possível imprimir</translation>
    </message>
    <message>
        <source>没有可打印的图片</source>
        <translation>Não há imagem para imprimir</translation>
    </message>
    <message>
        <source>打印图片</source>
        <translation>Imprimir imagem</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Erro de impressão</translation>
    </message>
    <message>
        <source>无法连接到打印机，请检查打印机状态</source>
        <translation>Não é possível conectar à impressora; verifique o estado dela</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>打印任务已发送到打印机</source>
        <translation>Trabalho de impressão enviado à impressora</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>OCR 模型正在后台下载中，请稍候...
下载完成后即可使用文字识别功能。</source>
        <translation>O modelo de OCR está sendo baixado em segundo plano, aguarde...
O reconhecimento de texto estará disponível ao fim do download.</translation>
    </message>
    <message>
        <source>识别中...</source>
        <translation>Reconhecendo...</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR em andamento</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>O reconhecimento de texto anterior ainda não terminou; tente novamente em instantes.</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR indisponível</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>O reconhecimento de texto OCR não está disponível no momento</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Baixar modelo de OCR</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>O reconhecimento de texto OCR precisa baixar um modelo (cerca de 18 MB)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>O download é feito uma única vez e depois funciona offline

Você pode continuar usando outras funções durante o download; será avisado ao terminar.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Baixar agora</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>OCR 识别</source>
        <translation>Reconhecimento OCR</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Nenhum texto reconhecido</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>Reconhecimento OCR concluído</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Texto reconhecido copiado para a área de transferência</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>Erro no reconhecimento OCR</translation>
    </message>
    <message>
        <source>需要选择4个角点</source>
        <translation>É preciso escolher 4 cantos</translation>
    </message>
    <message>
        <source>所选的四个角点围成的区域太小，请调整角点位置</source>
        <translation>A região delimitada pelos quatro cantos é pequena demais; ajuste os cantos</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>图片矫正完成</source>
        <translation>Correção da imagem concluída</translation>
    </message>
    <message>
        <source>进度: %1/4</source>
        <translation>Progresso: %1/4</translation>
    </message>
    <message>
        <source>✓ 已选择4个点

可以拖动圆点调整位置

点击&quot;应用矫正&quot;完成</source>
        <translation>✓ 4 pontos escolhidos

Arraste os pontos para ajustá-los

Clique em &quot;Aplicar correção&quot; para concluir</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置

当前: %1/4</source>
        <translation>Clique nos quatro cantos da imagem

em qualquer ordem
a posição é reconhecida automaticamente

Atual: %1/4</translation>
    </message>
    <message>
        <source>大小: %1</source>
        <translation>Tamanho: %1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Espessura: %1px</translation>
    </message>
    <message>
        <source>缩放: %1% | 滚轮/Ctrl+滚轮:缩放 | 左键拖拽/Space:平移 | 双击:适应/原始 | ESC:退出</source>
        <translation>Zoom: %1% | Roda/Ctrl+roda: zoom | Arrastar/Espaço: mover | Duplo clique: ajustar/original | Esc: sair</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>Skarbo 无法启动：没有一个只属于本用户的文件夹可以存放它的锁文件。以下文件夹都不能使用（不存在且无法创建、属于其他用户，或其他用户也能进入）：
%1

请在磁盘上腾出空间，或者修正这些文件夹的所有者和权限（只有本用户可以进入），然后重新启动 Skarbo。</source>
        <translation>O Skarbo não pode iniciar: não há nenhuma pasta só deste utilizador onde guardar o seu ficheiro de bloqueio. Nenhuma destas pastas pode ser usada (não existe e não pode ser criada, pertence a outro utilizador ou outros utilizadores podem entrar):
%1

Liberte espaço no disco ou corrija o dono e as permissões destas pastas (só este utilizador pode entrar) e inicie o Skarbo novamente.</translation>
    </message>
</context>
<context>
    <name>JsonConfigManager</name>
    <message>
        <source>Skarbo：加密已保存的 AI 服务密钥所用的密钥（%1）</source>
        <translation>Skarbo: chave que cifra as chaves salvas dos serviços de IA (%1)</translation>
    </message>
</context>
<context>
    <name>KeyringWait</name>
    <message>
        <source>AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。</source>
        <translation>As chaves dos serviços de IA ainda não podem ser abertas: o chaveiro do sistema está bloqueado. Desbloqueie-o e tente de novo.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。</source>
        <translation>Algumas chaves de serviços de IA não podem ser decifradas. Digite-as novamente nas configurações dos serviços de IA.</translation>
    </message>
    <message>
        <source>AI 服务密钥不可用</source>
        <translation>Chaves dos serviços de IA indisponíveis</translation>
    </message>
    <message>
        <source>等待系统密钥环…</source>
        <translation>Aguardando o chaveiro do sistema…</translation>
    </message>
    <message>
        <source>再次请求密钥环</source>
        <translation>Pedir ao chaveiro de novo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>系统密钥环没有打开（密码提示已被关闭）。已保存的 AI 服务密钥要在系统密钥环解锁后才能打开。点击「再次请求密钥环」重新显示密码提示。</source>
        <translation>O chaveiro do sistema não foi aberto (o pedido de senha foi fechado). As chaves salvas dos serviços de IA só abrem depois que o chaveiro for desbloqueado. Clique em &quot;Pedir ao chaveiro de novo&quot; para mostrar o pedido de senha outra vez.</translation>
    </message>
    <message>
        <source>已保存的 AI 服务密钥将在系统密钥环解锁后打开。系统密钥环的密码提示可能正显示在屏幕上。</source>
        <translation>As chaves salvas dos serviços de IA abrem assim que o chaveiro do sistema for desbloqueado. O pedido de senha do chaveiro pode estar na tela agora.</translation>
    </message>
</context>
<context>
    <name>LLMServiceWidget</name>
    <message>
        <source>勾选以启用此服务</source>
        <translation>Marque para ativar este serviço</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>服务名称，如：DeepSeek、通义千问</source>
        <translation>Nome do serviço, ex.: DeepSeek, Qwen</translation>
    </message>
    <message>
        <source>请输入 API Key</source>
        <translation>Digite a chave de API</translation>
    </message>
    <message>
        <source>图片处理能力</source>
        <translation>Processamento de imagens</translation>
    </message>
    <message>
        <source>🖼️ 多模态模型（支持图片识别）</source>
        <translation>🖼️ Modelo multimodal (reconhece imagens)</translation>
    </message>
    <message>
        <source>模型可以直接识别和分析图片内容，如 GPT-4o、千问3、Claude-3 等</source>
        <translation>O modelo reconhece e analisa as imagens diretamente, ex.: GPT-4o, Qwen3, Claude-3</translation>
    </message>
    <message>
        <source>📝 纯文本模型（不支持图片）</source>
        <translation>📝 Modelo só de texto (sem imagens)</translation>
    </message>
    <message>
        <source>系统会先使用OCR提取文字，再发送给模型，如 DeepSeek-Chat 等</source>
        <translation>Primeiro o texto é extraído com OCR e depois enviado ao modelo, ex.: DeepSeek-Chat</translation>
    </message>
    <message>
        <source>新服务</source>
        <translation>Novo serviço</translation>
    </message>
    <message>
        <source>将直接发送图片给模型进行识别和分析</source>
        <translation>A imagem é enviada diretamente ao modelo para ser reconhecida e analisada</translation>
    </message>
    <message>
        <source>将先使用 OCR 提取文字，再发送给模型处理</source>
        <translation>Primeiro o texto é extraído com OCR e depois enviado ao modelo</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>如: %1</source>
        <translation>ex.: %1</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nome:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Skarbo - 截图录屏</source>
        <translation>Skarbo - Captura e gravação</translation>
    </message>
    <message>
        <source>区域截图 (F1)</source>
        <translation>Captura de região (F1)</translation>
    </message>
    <message>
        <source>打开图片/视频</source>
        <translation>Abrir imagem/vídeo</translation>
    </message>
    <message>
        <source>录制屏幕</source>
        <translation>Gravar tela</translation>
    </message>
    <message>
        <source>退出确认</source>
        <translation>Confirmar saída</translation>
    </message>
    <message>
        <source>当前正在录制，是否要停止录制并退出程序？
未保存的录制将丢失！</source>
        <translation>Uma gravação está em andamento. Parar a gravação e sair?
Gravações não salvas serão perdidas!</translation>
    </message>
    <message>
        <source>关闭应用</source>
        <translation>Fechar aplicativo</translation>
    </message>
    <message>
        <source>关于 Skarbo</source>
        <translation>Sobre o Skarbo</translation>
    </message>
    <message>
        <source>从像素到无限可能</source>
        <translation>Dos pixels a possibilidades infinitas</translation>
    </message>
    <message>
        <source>一个免费免登录的截图、录屏、OCR工具</source>
        <translation>Uma ferramenta gratuita de captura de tela, gravação e OCR, sem login</translation>
    </message>
    <message>
        <source>官方网站</source>
        <translation>Site oficial</translation>
    </message>
    <message>
        <source>剪贴板贴图 (%1)</source>
        <translation>Fixar imagem da área de transferência (%1)</translation>
    </message>
    <message>
        <source>剪贴板保存到文件夹 (%1)</source>
        <translation>Salvar área de transferência na pasta (%1)</translation>
    </message>
    <message>
        <source>⏹ 停止录制 (%1)</source>
        <translation>⏹ Parar gravação (%1)</translation>
    </message>
    <message>
        <source>
💡 可在 设置 → 快捷键设置 中更改</source>
        <translation>
💡 Altere-os em Configurações → Atalhos</translation>
    </message>
    <message>
        <source>快捷键冲突</source>
        <translation>Conflito de atalhos</translation>
    </message>
    <message>
        <source>历史截图</source>
        <translation>Histórico de capturas</translation>
    </message>
    <message>
        <source>🖼️ 快速浏览</source>
        <translation>🖼️ Navegação rápida</translation>
    </message>
    <message>
        <source>📂 打开历史文件夹</source>
        <translation>📂 Abrir pasta do histórico</translation>
    </message>
    <message>
        <source>📁 更改保存路径...</source>
        <translation>📁 Alterar local de salvamento...</translation>
    </message>
    <message>
        <source>🗑️ 清空历史记录</source>
        <translation>🗑️ Limpar histórico</translation>
    </message>
    <message>
        <source>⏹️ 停止录制</source>
        <translation>⏹️ Parar gravação</translation>
    </message>
    <message>
        <source>⏸️ 暂停录制</source>
        <translation>⏸️ Pausar gravação</translation>
    </message>
    <message>
        <source>设置中心...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>显示主界面</source>
        <translation>Mostrar janela principal</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>Iniciar com o sistema</translation>
    </message>
    <message>
        <source>🌙 深色主题</source>
        <translation>🌙 Tema escuro</translation>
    </message>
    <message>
        <source>🌐 语言 / Language</source>
        <translation>🌐 Idioma / Language</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>使用手册</source>
        <translation>Manual do usuário</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>反馈与建议</source>
        <translation>Feedback e sugestões</translation>
    </message>
    <message>
        <source>打开日志文件</source>
        <translation>Abrir arquivos de log</translation>
    </message>
    <message>
        <source>🌐 官方网站</source>
        <translation>🌐 Site oficial</translation>
    </message>
    <message>
        <source>关于 Skarbo v%1</source>
        <translation>Sobre o Skarbo v%1</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>☀️ 亮色主题</source>
        <translation>☀️ Tema claro</translation>
    </message>
    <message>
        <source>语言已切换</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>界面语言已切换。部分界面需要重启应用后生效。</source>
        <translation>O idioma da interface foi alterado. Algumas janelas mudam apenas após reiniciar.</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</source>
        <translation>Todos os arquivos suportados (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>图片/动图 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</source>
        <translation>Imagens/animações (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.avi *.mov *.mkv);;</source>
        <translation>Vídeos (*.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>选择图片或视频</source>
        <translation>Escolher imagem ou vídeo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>文件不存在：
%1</source>
        <translation>O arquivo não existe:
%1</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>Não é possível carregar a imagem:
%1</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>Reproduzir o vídeo cortado?</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>无法保存剪贴板图片到：
%1</source>
        <translation>Não é possível salvar a imagem da área de transferência em:
%1</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Salvar captura</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;JPEG图片 (*.jpg);;WebP图片 (*.webp);;BMP图片 (*.bmp);;PDF文件 (*.pdf);;所有文件 (*.*)</source>
        <translation>Imagem PNG (*.png);;Imagem JPEG (*.jpg);;Imagem WebP (*.webp);;Imagem BMP (*.bmp);;Arquivo PDF (*.pdf);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>无法保存截图到指定位置</source>
        <translation>Não é possível salvar a captura nesse local</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>全屏录制已开始</source>
        <translation>Gravação de tela cheia iniciada</translation>
    </message>
    <message>
        <source>▶️ 恢复录制</source>
        <translation>▶️ Retomar gravação</translation>
    </message>
    <message>
        <source>Skarbo - 🔴 录制中（按%1停止）</source>
        <translation>Skarbo - 🔴 Gravando (%1 para parar)</translation>
    </message>
    <message>
        <source>🚨 紧急重置完成
所有操作已中止，状态已恢复</source>
        <translation>🚨 Redefinição de emergência concluída
Todas as operações foram canceladas e o estado foi restaurado</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>滚动截图正在进行中</source>
        <translation>Há uma captura com rolagem em andamento</translation>
    </message>
    <message>
        <source>保存滚动截图</source>
        <translation>Salvar captura com rolagem</translation>
    </message>
    <message>
        <source>选择历史截图保存位置</source>
        <translation>Escolher o local do histórico de capturas</translation>
    </message>
    <message>
        <source>迁移历史截图</source>
        <translation>Mover histórico de capturas</translation>
    </message>
    <message>
        <source>检测到历史截图文件夹有 %1 张截图</source>
        <translation>A pasta do histórico tem %1 capturas</translation>
    </message>
    <message>
        <source>是否迁移到新位置？</source>
        <translation>Mover para o novo local?</translation>
    </message>
    <message>
        <source>迁移</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>不迁移</source>
        <translation>Não mover</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>正在迁移历史截图...</source>
        <translation>Movendo o histórico de capturas...</translation>
    </message>
    <message>
        <source>迁移中</source>
        <translation>Movendo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>部分文件迁移失败，请检查新位置的权限。</source>
        <translation>Alguns arquivos não puderam ser movidos; verifique as permissões do novo local.</translation>
    </message>
    <message>
        <source>历史记录为空，无需清空。</source>
        <translation>O histórico está vazio; não há nada para limpar.</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Confirmar limpeza</translation>
    </message>
    <message>
        <source>将删除 %1 张历史截图</source>
        <translation>%1 capturas do histórico serão excluídas</translation>
    </message>
    <message>
        <source>此操作不可恢复，确定要继续吗？</source>
        <translation>Esta operação não pode ser desfeita. Continuar?</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>删除了 %1 张截图，%2 张删除失败。</source>
        <translation>%1 capturas excluídas, %2 não puderam ser excluídas.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>已清空 %1 张历史截图。</source>
        <translation>%1 capturas do histórico excluídas.</translation>
    </message>
    <message>
        <source>历史截图数据库已损坏，已另存为 %1，并已根据截图文件重建历史记录。</source>
        <translation>O banco de dados do histórico de capturas estava danificado. Ele foi guardado como %1 e o histórico foi reconstruído a partir dos arquivos de captura.</translation>
    </message>
    <message>
        <source>历史截图数据库无法写入：新的截图仍会保存为图片，但不会出现在历史记录中。</source>
        <translation>Não é possível gravar no banco de dados do histórico de capturas: novas capturas continuam salvas como imagens, mas não aparecem no histórico.</translation>
    </message>
    <message>
        <source>历史截图数据库无法打开：缺少 Qt 的 SQLite 驱动（%1），请安装软件包 %2。新的截图仍会保存为图片，但历史记录、搜索和文字索引不可用。</source>
        <translation>Não é possível abrir o banco de dados do histórico de capturas: falta o driver SQLite do Qt (%1). Instale o pacote %2. As novas capturas continuam sendo salvas como imagens, mas o histórico, a pesquisa e o índice de texto não estão disponíveis.</translation>
    </message>
    <message>
        <source>已恢复中断的录制</source>
        <translation>Gravação interrompida recuperada</translation>
    </message>
    <message>
        <source>设置无法保存（磁盘空间不足或没有写入权限）：原来的设置文件保持不变，本次更改只在程序退出前有效。</source>
        <translation>Não é possível salvar as configurações (disco cheio ou sem permissão de gravação): o arquivo de configurações anterior permanece inalterado e esta alteração vale apenas até o programa ser encerrado.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密（加密所用的密钥既不在系统密钥环中，也不在密钥文件 secret.key 中，或已损坏、无法读取），这些服务暂时不可用。加密的密钥仍保留在 ai_credentials.json 中；请在能访问系统密钥环的桌面会话中启动，或恢复密钥文件，或在 AI 服务设置中重新填写密钥。</source>
        <translation>Algumas chaves de serviços de IA não podem ser decifradas (a chave que as cifrou não está no chaveiro da área de trabalho nem no arquivo de chave secret.key, ou está danificada ou ilegível); esses serviços ficam indisponíveis por enquanto. As chaves cifradas continuam em ai_credentials.json: inicie o programa numa sessão de área de trabalho com acesso ao chaveiro, restaure o arquivo de chave ou digite as chaves novamente nas configurações de serviços de IA.</translation>
    </message>
    <message>
        <source>设置文件</source>
        <translation>Arquivos de configurações</translation>
    </message>
    <message>
        <source>录制已停止，正在生成视频文件。
现在退出，这段录制会在下次启动程序时恢复，保存到：
%1

是否仍要退出程序？</source>
        <translation>A gravação foi interrompida e o arquivo de vídeo está sendo criado.
Se sair agora, esta gravação será recuperada na próxima vez que o programa for iniciado e salva em:
%1

Sair mesmo assim?</translation>
    </message>
    <message>
        <source>上次的录制在程序退出时没有完成，已录制的内容已恢复并保存到：
%1</source>
        <translation>A última gravação não foi concluída quando o programa foi fechado. O que foi gravado foi recuperado e salvo em:
%1</translation>
    </message>
    <message>
        <source>系统密钥环还没有交出加密 AI 服务密钥所用的密钥（密钥环已锁定、拒绝访问或没有响应）。由密钥环加密的 AI 服务密钥在密钥环解锁之前无法使用，解锁后即可使用，无需重新启动；它们仍保留在 ai_credentials.json 中。在此之前新填写的密钥由密钥文件 secret.key 加密。</source>
        <translation>O chaveiro do sistema ainda não entregou a chave que cifra as chaves dos serviços de IA (o chaveiro está bloqueado, negou o acesso ou não responde). As chaves cifradas pelo chaveiro não podem ser usadas até ele ser desbloqueado, e podem ser usadas assim que for, sem reiniciar; elas continuam em ai_credentials.json. As chaves digitadas até lá são cifradas com o arquivo de chave secret.key.</translation>
    </message>
    <message>
        <source>区域截图</source>
        <translation>Captura de região</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>上次中断的录制无法保存到保存文件夹、视频文件夹或主文件夹（无法写入或空间已满），暂时留在：
%1

请腾出空间后重新启动程序，或尽快把它复制到其他位置。</source>
        <translation>A gravação interrompida da última vez não pode ser salva na pasta de salvamento, na pasta Vídeos nem na pasta pessoal (sem permissão de escrita ou cheia). Por enquanto ela permanece em:
%1

Libere espaço e inicie o programa novamente, ou copie-a logo para outro lugar.</translation>
    </message>
    <message>
        <source>中断的录制无法恢复</source>
        <translation>Não foi possível recuperar a gravação interrompida</translation>
    </message>
    <message>
        <source>显示器发生了变化，本次选区已取消。</source>
        <translation>Os monitores mudaram, por isso esta seleção foi cancelada.</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上，录制已取消。</source>
        <translation>A área a gravar já não está em nenhum monitor. A gravação foi cancelada.</translation>
    </message>
    <message>
        <source>显示器已变化</source>
        <translation>Os monitores mudaram</translation>
    </message>
    <message>
        <source>录制中有部分片段已损坏，无法恢复。这些片段按原样保留在：
%1</source>
        <translation>Alguns segmentos da gravação estão danificados e não puderam ser recuperados. Eles foram mantidos como estavam em:
%1</translation>
    </message>
    <message>
        <source>上次中断的录制这次没能及时读取（系统繁忙），下次启动程序时会再次恢复。它暂时留在：
%1</source>
        <translation>Desta vez não foi possível ler a gravação interrompida a tempo (sistema ocupado); ela será recuperada na próxima vez que o programa for iniciado. Por enquanto, ela permanece em:
%1</translation>
    </message>
    <message>
        <source>中断的录制只恢复了一部分</source>
        <translation>A gravação interrompida foi recuperada apenas em parte</translation>
    </message>
    <message>
        <source>中断的录制将在下次启动时恢复</source>
        <translation>A gravação interrompida será recuperada na próxima inicialização</translation>
    </message>
    <message>
        <source>您选择的路径与当前路径相同。</source>
        <translation>A pasta escolhida é a atual.</translation>
    </message>
    <message>
        <source>选择的文件夹不可写，请选择其他位置。</source>
        <translation>Não é possível gravar na pasta escolhida. Escolha outro local.</translation>
    </message>
    <message>
        <source>截图 (%1)</source>
        <translation>Captura (%1)</translation>
    </message>
    <message>
        <source>录制 (%1)</source>
        <translation>Gravar (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Extrair tabela (%1)</translation>
    </message>
    <message>
        <source>提取公式 (%1)</source>
        <translation>Extrair fórmula (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Traduzir (%1)</translation>
    </message>
    <message>
        <source>解读 (%1)</source>
        <translation>Análise inteligente (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>Chat com IA (%1)</translation>
    </message>
    <message>
        <source>再按 %1 停止录制
右键托盘图标也可停止</source>
        <translation>Pressione %1 novamente para parar a gravação
ou clique com o botão direito no ícone da bandeja</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>区域录制已开始</source>
        <translation>Gravação de região iniciada</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo com sucesso</translation>
    </message>
    <message>
        <source>截图已保存到:
%1</source>
        <translation>A captura foi salva em:
%1</translation>
    </message>
    <message>
        <source>💬 QQ群：%1</source>
        <translation>💬 Grupo do QQ: %1</translation>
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
        <translation>Bem-vindo ao grupo de usuários do Skarbo!

Grupo do QQ: %1
✅ O número do grupo foi copiado para a área de transferência

━━━━━━━━━━━━━━━━━━━━━━

• Relatar problemas e fazer sugestões
• Obter ajuda
• Conhecer as novidades
</translation>
    </message>
    <message>
        <source>紧急重置 (%1)</source>
        <translation>Redefinição de emergência (%1)</translation>
    </message>
    <message>
        <source>
⏳ 被其他程序占用的快捷键会在它放开后自动恢复</source>
        <translation>
⏳ Os atalhos presos por outro programa voltam sozinhos assim que ele os liberar</translation>
    </message>
    <message>
        <source>请先完成当前的滚动截图，再开始新的滚动截图。</source>
        <translation>Conclua a captura com rolagem atual antes de iniciar outra.</translation>
    </message>
    <message>
        <source>此版本未配置更新检查地址，无法检查更新。</source>
        <translation>Esta versão não tem um endereço de verificação de atualizações configurado, por isso não pode verificar atualizações.</translation>
    </message>
</context>
<context>
    <name>MaskSettingsDialog</name>
    <message>
        <source>遮罩设置</source>
        <translation>Configurações da máscara</translation>
    </message>
    <message>
        <source>启用截图遮罩</source>
        <translation>Ativar máscara de captura</translation>
    </message>
    <message>
        <source>遮罩不透明度</source>
        <translation>Opacidade da máscara</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <translation>Falta uma biblioteca de execução necessária (Visual C++ Redistributable)

Instale-a e reinicie o programa:
</translation>
    </message>
    <message>
        <source>OCR 初始化失败：%1

请检查模型文件是否完整</source>
        <translation>Falha ao iniciar o OCR: %1

Verifique se os arquivos do modelo estão completos</translation>
    </message>
    <message>
        <source>OCR 初始化失败（未知错误）

可能是缺少 Visual C++ Redistributable
请访问：</source>
        <translation>Falha ao iniciar o OCR (erro desconhecido)

Pode estar faltando o Visual C++ Redistributable
Acesse:</translation>
    </message>
    <message>
        <source>OCR 初始化失败，原因未知</source>
        <translation>Falha ao iniciar o OCR, causa desconhecida</translation>
    </message>
    <message>
        <source>OCR 正在处理中，请稍候重试</source>
        <translation>OCR em andamento, tente novamente em instantes</translation>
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
        <translation>💻 Serviço de OCR local</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Mostrar imagem</translation>
    </message>
    <message>
        <source>复制文本到剪贴板 (Ctrl+C)</source>
        <translation>Copiar o texto para a área de transferência (Ctrl+C)</translation>
    </message>
    <message>
        <source>切换到HTML（保留格式）</source>
        <translation>Mudar para HTML (mantém a formatação)</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶 (Ctrl+T)</source>
        <translation>Sempre visível sim/não (Ctrl+T)</translation>
    </message>
    <message>
        <source>保存图片到本地</source>
        <translation>Salvar a imagem no disco</translation>
    </message>
    <message>
        <source>切换到纯文本（可编辑）</source>
        <translation>Mudar para texto simples (editável)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Nada para copiar</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ Copiado</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Imagem WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>无法保存图片，请检查文件路径是否有效</source>
        <translation>Não é possível salvar a imagem; verifique o caminho do arquivo</translation>
    </message>
    <message>
        <source>窗口已置顶，点击取消置顶 (Ctrl+T)</source>
        <translation>Janela sempre visível; clique para desativar (Ctrl+T)</translation>
    </message>
    <message>
        <source>窗口未置顶，点击置顶 (Ctrl+T)</source>
        <translation>Janela não fixada no topo; clique para ativar (Ctrl+T)</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Redefinir layout</translation>
    </message>
    <message>
        <source>📌 取消置顶</source>
        <translation>📌 Tirar do topo</translation>
    </message>
    <message>
        <source>📌 置顶窗口</source>
        <translation>📌 Sempre visível</translation>
    </message>
    <message>
        <source>📋 复制选中</source>
        <translation>📋 Copiar seleção</translation>
    </message>
    <message>
        <source>📄 复制全部</source>
        <translation>📄 Copiar tudo</translation>
    </message>
    <message>
        <source>📝 切换到纯文本（可编辑）</source>
        <translation>📝 Mudar para texto simples (editável)</translation>
    </message>
    <message>
        <source>🌐 切换到HTML（保留格式）</source>
        <translation>🌐 Mudar para HTML (mantém a formatação)</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Ocultar imagem</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Mostrar imagem</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Ocultar painel de texto</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Mostrar painel de texto</translation>
    </message>
    <message>
        <source>Aa 显示OCR叠加</source>
        <translation>Aa Mostrar sobreposição OCR</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Resultado do reconhecimento</translation>
    </message>
    <message>
        <source>复制文本到剪贴板</source>
        <translation>Copiar o texto para a área de transferência</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶</source>
        <translation>Sempre visível sim/não</translation>
    </message>
</context>
<context>
    <name>PipPreviewWindow</name>
    <message>
        <source>摄像头启动中...</source>
        <translation>Iniciando a câmera...</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>无法创建（%1）</source>
        <translation>não é possível criar (%1)</translation>
    </message>
    <message>
        <source>这个名称已被一个链接占用</source>
        <translation>o nome está ocupado por um link</translation>
    </message>
    <message>
        <source>这个名称已被一个文件占用</source>
        <translation>o nome está ocupado por um arquivo</translation>
    </message>
    <message>
        <source>这个文件夹属于另一个用户</source>
        <translation>a pasta pertence a outro usuário</translation>
    </message>
    <message>
        <source>无法把这个文件夹设为仅自己可用</source>
        <translation>não é possível tornar a pasta exclusiva para você</translation>
    </message>
    <message>
        <source>没有可用的临时文件夹，无法录制或处理视频。以下文件夹都不能使用：
%1

请在磁盘上腾出空间，或者删除、改名占用这些名称的文件或链接（或修正文件夹的所有者），然后重试。</source>
        <translation>Nenhuma pasta temporária pode ser usada, por isso não é possível gravar nem processar vídeos. Nenhuma destas pastas pode ser usada:
%1

Libere espaço no disco ou exclua ou renomeie o arquivo ou link que ocupa esses nomes (ou corrija o proprietário da pasta) e tente novamente.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;h3&gt;检测到缺少运行时组件&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Componentes de execução ausentes&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;程序需要以下系统运行库组件：&lt;/p&gt;</source>
        <translation>&lt;p&gt;O programa precisa das seguintes bibliotecas do sistema:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;这可能导致程序无法正常运行或崩溃。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sem elas, o programa pode funcionar mal ou fechar inesperadamente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;建议立即下载并安装缺少的运行库。&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Recomenda-se baixar e instalar agora as bibliotecas ausentes.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;安装过程只需 1-2 分钟，安装后程序将正常运行。&lt;/p&gt;</source>
        <translation>&lt;p&gt;A instalação leva só 1-2 minutos; depois o programa funcionará normalmente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skarbo - 缺少运行时组件</source>
        <translation>Skarbo - componentes de execução ausentes</translation>
    </message>
    <message>
        <source>立即下载安装</source>
        <translation>Baixar e instalar</translation>
    </message>
    <message>
        <source>稍后提醒</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>文件路径中含有换行符：%1</source>
        <translation>O caminho do arquivo contém uma quebra de linha: %1</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>áudio</translation>
    </message>
    <message>
        <source>AVI 视频</source>
        <translation>Vídeo AVI</translation>
    </message>
    <message>
        <source>保存 AVI 视频</source>
        <translation>Salvar vídeo AVI</translation>
    </message>
    <message>
        <source>MOV 视频</source>
        <translation>Vídeo MOV</translation>
    </message>
    <message>
        <source>保存 MOV 视频</source>
        <translation>Salvar vídeo MOV</translation>
    </message>
    <message>
        <source>WebM 视频</source>
        <translation>Vídeo WebM</translation>
    </message>
    <message>
        <source>保存 WebM 视频</source>
        <translation>Salvar vídeo WebM</translation>
    </message>
    <message>
        <source>GIF 动图</source>
        <translation>Animação GIF</translation>
    </message>
    <message>
        <source>保存 GIF 动图</source>
        <translation>Salvar animação GIF</translation>
    </message>
    <message>
        <source>MP3 音频</source>
        <translation>Áudio MP3</translation>
    </message>
    <message>
        <source>保存 MP3 音频</source>
        <translation>Salvar áudio MP3</translation>
    </message>
    <message>
        <source>WAV 音频</source>
        <translation>Áudio WAV</translation>
    </message>
    <message>
        <source>保存 WAV 音频</source>
        <translation>Salvar áudio WAV</translation>
    </message>
    <message>
        <source>FLAC 音频</source>
        <translation>Áudio FLAC</translation>
    </message>
    <message>
        <source>保存 FLAC 音频</source>
        <translation>Salvar áudio FLAC</translation>
    </message>
    <message>
        <source>AAC 音频</source>
        <translation>Áudio AAC</translation>
    </message>
    <message>
        <source>保存 AAC 音频</source>
        <translation>Salvar áudio AAC</translation>
    </message>
    <message>
        <source>OGG 音频</source>
        <translation>Áudio OGG</translation>
    </message>
    <message>
        <source>保存 OGG 音频</source>
        <translation>Salvar áudio OGG</translation>
    </message>
    <message>
        <source>MP4 视频</source>
        <translation>Vídeo MP4</translation>
    </message>
    <message>
        <source>保存 MP4 视频</source>
        <translation>Salvar vídeo MP4</translation>
    </message>
</context>
<context>
    <name>RecorderControlWindow</name>
    <message>
        <source>无</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>录屏控制</source>
        <translation>Controle de gravação</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Pausar gravação (%1)</translation>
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
        <translation>Linha</translation>
    </message>
    <message>
        <source>箭头工具</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>样式（颜色和粗细）</source>
        <translation>Estilo (cor e espessura)</translation>
    </message>
    <message>
        <source>正在处理录制文件，请稍候...</source>
        <translation>Processando o arquivo de gravação, aguarde...</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Confirmar fechamento</translation>
    </message>
    <message>
        <source>录制正在进行中，关闭窗口将停止录制。
确定要关闭吗？</source>
        <translation>Há uma gravação em andamento; fechar a janela vai interrompê-la.
Fechar mesmo assim?</translation>
    </message>
    <message>
        <source>性能：优秀 ✓
录制流畅，无需调整</source>
        <translation>Desempenho: excelente ✓
Gravação fluida, não é preciso ajustar nada</translation>
    </message>
    <message>
        <source>性能：良好
轻微性能损失，可继续录制</source>
        <translation>Desempenho: bom
Pequena perda, pode continuar gravando</translation>
    </message>
    <message>
        <source>性能：一般
建议：
• 降低视频质量
• 关闭特效显示
自适应帧率正在自动调整</source>
        <translation>Desempenho: regular
Sugestões:
• reduzir a qualidade do vídeo
• desativar os efeitos na tela
O FPS adaptativo se ajusta automaticamente</translation>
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
        <translation>Desempenho: baixo ⚠
Muitos quadros perdidos! Otimize agora:

1. reduzir a região gravada (o mais eficaz)
2. reduzir a qualidade do vídeo
3. ocultar cliques e teclas
4. reduzir o FPS alvo (30→15fps)
5. fechar outros programas

O FPS adaptativo já foi ajustado, mas um ajuste manual funciona melhor</translation>
    </message>
    <message>
        <source>恢复录制 (%1)</source>
        <translation>Retomar gravação (%1)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>正在处理录制文件...</source>
        <translation>Processando o arquivo de gravação...</translation>
    </message>
    <message>
        <source>正在处理录制文件... %1%</source>
        <translation>Processando o arquivo de gravação... %1%</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Erro de processamento</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>RecordingFiles</name>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animação GIF (*.gif)</translation>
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
        <translation>Salvar GIF</translation>
    </message>
    <message>
        <source>保存视频</source>
        <translation>Salvar vídeo</translation>
    </message>
</context>
<context>
    <name>RecordingFinishedDialog</name>
    <message>
        <source>录制完成</source>
        <translation>Gravação concluída</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>%1 %2录制完成！</source>
        <translation>%1 Gravação de %2 concluída!</translation>
    </message>
    <message>
        <source>%1已保存到：</source>
        <translation>Arquivo de %1 salvo em:</translation>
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
        <translation>📂 Abrir pasta</translation>
    </message>
    <message>
        <source>GIF文件不支持编辑</source>
        <translation>Arquivos GIF não podem ser editados</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>Reproduzir o vídeo cortado?</translation>
    </message>
</context>
<context>
    <name>RecordingHotkeyHintWindow</name>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>穿透</source>
        <translation>Passar o mouse</translation>
    </message>
    <message>
        <source>退出标注</source>
        <translation>Sair da anotação</translation>
    </message>
</context>
<context>
    <name>RecordingSave</name>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>Este local é somente leitura (disco ou montagem somente leitura); não é possível gravar arquivos nele.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>Você não tem permissão para gravar arquivos nesta pasta.</translation>
    </message>
    <message>
        <source>磁盘空间已满，请换一个位置或腾出空间后再试。</source>
        <translation>O disco está cheio. Escolha outro local ou libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>Esta pasta não existe.</translation>
    </message>
    <message>
        <source>请检查路径是否有效，是否有写入权限。</source>
        <translation>Verifique se o caminho é válido e se há permissão de gravação.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>无法保存文件到：
%1

%2</source>
        <translation>Não é possível salvar o arquivo em:
%1

%2</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存。</source>
        <translation>A gravação não foi perdida. Escolha outro local para salvá-la.</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存；取消则保存到：
%1</source>
        <translation>A gravação não foi perdida. Escolha outro local para salvá-la; se cancelar, ela será salva em:
%1</translation>
    </message>
    <message>
        <source>选择其他位置...</source>
        <translation>Escolher outro local...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>录制已保留</source>
        <translation>Gravação mantida</translation>
    </message>
    <message>
        <source>录制没有保存到所选的位置，已保存到：
%1</source>
        <translation>A gravação não foi salva no local escolhido. Ela foi salva em:
%1</translation>
    </message>
    <message>
        <source>录制无法保存到视频文件夹或主文件夹，暂时留在：
%1

临时文件夹会在关机后清空，请尽快把它复制到其他位置。</source>
        <translation>Não foi possível salvar a gravação na pasta Vídeos nem na pasta pessoal. Por enquanto ela fica em:
%1

A pasta temporária é esvaziada ao desligar; copie o arquivo para outro lugar o quanto antes.</translation>
    </message>
    <message>
        <source>录制提前结束</source>
        <translation>A gravação terminou antes</translation>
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
        <translation>Sem câmera</translation>
    </message>
    <message>
        <source>✅ 检测到 %1 个摄像头</source>
        <translation>✅ %1 câmera(s) detectada(s)</translation>
    </message>
    <message>
        <source>❌ 未检测到摄像头</source>
        <translation>❌ Nenhuma câmera detectada</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Erro na pré-visualização</translation>
    </message>
    <message>
        <source>请先选择一个摄像头设备</source>
        <translation>Escolha primeiro uma câmera</translation>
    </message>
    <message>
        <source>🔍 正在预览...</source>
        <translation>🔍 Pré-visualizando...</translation>
    </message>
    <message>
        <source>❌ 摄像头启动失败</source>
        <translation>❌ Falha ao iniciar a câmera</translation>
    </message>
    <message>
        <source>无法获取摄像头图像帧！

请检查摄像头是否正常工作。</source>
        <translation>Não foi possível obter nenhuma imagem da câmera!

Verifique se a câmera está funcionando.</translation>
    </message>
    <message>
        <source>❌ 预览失败</source>
        <translation>❌ Erro na pré-visualização</translation>
    </message>
    <message>
        <source>✅ 预览成功</source>
        <translation>✅ Pré-visualização OK</translation>
    </message>
    <message>
        <source>📹 摄像头预览</source>
        <translation>📹 Pré-visualização da câmera</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>🔍 正在检测编码器...</source>
        <translation>🔍 Detectando codificadores...</translation>
    </message>
    <message>
        <source>🔍 正在测试 %1 ...</source>
        <translation>🔍 Testando %1 ...</translation>
    </message>
    <message>
        <source>
可用：%1</source>
        <translation>
Disponíveis: %1</translation>
    </message>
    <message>
        <source>❌ 未检测到任何可用编码器</source>
        <translation>❌ Nenhum codificador disponível detectado</translation>
    </message>
    <message>
        <source>✅ 推荐：%1</source>
        <translation>✅ Recomendado: %1</translation>
    </message>
    <message>
        <source>ℹ️ 硬件编码不可用，将使用 CPU编码</source>
        <translation>ℹ️ Codificação por hardware indisponível; será usada a CPU</translation>
    </message>
    <message>
        <source>✅ 当前：%1</source>
        <translation>✅ Atual: %1</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Atual: %1</translation>
    </message>
    <message>
        <source>🎬 视频质量</source>
        <translation>🎬 Qualidade do vídeo</translation>
    </message>
    <message>
        <source>清晰（文件较大，质量最好）</source>
        <translation>Nítida (arquivo maior, melhor qualidade)</translation>
    </message>
    <message>
        <source>均衡（推荐，文件适中）</source>
        <translation>Equilibrada (recomendado, tamanho médio)</translation>
    </message>
    <message>
        <source>压缩（文件最小，质量稍降）</source>
        <translation>Comprimida (arquivo mínimo, um pouco menos de qualidade)</translation>
    </message>
    <message>
        <source>🔊 录制声音</source>
        <translation>🔊 Gravar som</translation>
    </message>
    <message>
        <source>静音（无声音）</source>
        <translation>Mudo (sem som)</translation>
    </message>
    <message>
        <source>系统声音（推荐）</source>
        <translation>Som do sistema (recomendado)</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>系统声音 + 麦克风</source>
        <translation>Som do sistema + microfone</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Detectar microfones</translation>
    </message>
    <message>
        <source>录音测试</source>
        <translation>Teste de gravação</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>未检测</source>
        <translation>Não detectado</translation>
    </message>
    <message>
        <source>📼 输出格式</source>
        <translation>📼 Formato de saída</translation>
    </message>
    <message>
        <source>MP4 视频（推荐，兼容性好）</source>
        <translation>Vídeo MP4 (recomendado, muito compatível)</translation>
    </message>
    <message>
        <source>MKV 视频（高级，可靠性更好）</source>
        <translation>Vídeo MKV (avançado, mais confiável)</translation>
    </message>
    <message>
        <source>GIF 动图（仅区域录制）</source>
        <translation>Animação GIF (só gravação de região)</translation>
    </message>
    <message>
        <source>🎨 GIF 高级设置</source>
        <translation>🎨 Configurações avançadas de GIF</translation>
    </message>
    <message>
        <source>GIF 最大宽度：</source>
        <translation>Largura máxima do GIF:</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>(0 = 不限制，原始尺寸)</source>
        <translation>(0 = sem limite, tamanho original)</translation>
    </message>
    <message>
        <source>启用高质量调色板（色彩更好，文件稍大）</source>
        <translation>Paleta de alta qualidade (cores melhores, arquivo um pouco maior)</translation>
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
• limitar a largura reduz o tamanho do GIF
• a paleta de alta qualidade dá cores mais ricas, com arquivo um pouco maior
• 0 (sem limite) escolhe a melhor resolução conforme a qualidade do vídeo
  - comprimida: máximo 800px
  - equilibrada: máximo 1280px (recomendado)
  - nítida: máximo 1920px</translation>
    </message>
    <message>
        <source>🎯 录制模式</source>
        <translation>🎯 Modo de gravação</translation>
    </message>
    <message>
        <source>区域录制（选择特定区域）</source>
        <translation>Região (uma região escolhida)</translation>
    </message>
    <message>
        <source>全屏录制（整个屏幕）</source>
        <translation>Tela cheia (a tela inteira)</translation>
    </message>
    <message>
        <source>🎞️ 帧率（每秒帧数）</source>
        <translation>🎞️ FPS (quadros por segundo)</translation>
    </message>
    <message>
        <source>帧率：</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>6fps（超低帧率，文件最小）</source>
        <translation>6fps (muito baixo, arquivo mínimo)</translation>
    </message>
    <message>
        <source>10 fps（省性能）</source>
        <translation>10 fps (economiza recursos)</translation>
    </message>
    <message>
        <source>15 fps（✨视频推荐，清晰流畅）</source>
        <translation>15 fps (✨recomendado, nítido e fluido)</translation>
    </message>
    <message>
        <source>20 fps（更流畅）</source>
        <translation>20 fps (mais fluido)</translation>
    </message>
    <message>
        <source>30 fps（最流畅，高性能）</source>
        <translation>30 fps (o mais fluido, PC potente)</translation>
    </message>
    <message>
        <source>💡 提示：15fps适合大多数场景，音视频自动同步保证流畅</source>
        <translation>💡 15fps serve para quase tudo; áudio e vídeo sincronizados</translation>
    </message>
    <message>
        <source>禁用自适应帧率（强制保持设定帧率）</source>
        <translation>Desativar FPS adaptativo (forçar o FPS escolhido)</translation>
    </message>
    <message>
        <source>默认情况下，如果系统性能不足，会自动降低帧率以保证录制流畅。
启用此选项可强制保持设定的帧率，但可能导致掉帧或卡顿。
推荐：性能较好的电脑可以启用此选项以获得稳定帧率。</source>
        <translation>Por padrão, se o computador não der conta, o FPS cai automaticamente para manter a gravação fluida.
Esta opção força o FPS escolhido, mas pode causar perda de quadros ou travamentos.
Recomendado: ative em computadores potentes para um FPS estável.</translation>
    </message>
    <message>
        <source>优先使用硬件编码（推荐，降低CPU占用）</source>
        <translation>Codificação por hardware (recomendado, menos CPU)</translation>
    </message>
    <message>
        <source>如遇花屏/黑屏/启动失败，可关闭后使用兼容模式（CPU编码）</source>
        <translation>Se houver imagem corrompida, tela preta ou falha ao iniciar, desative para usar o modo compatível (CPU)</translation>
    </message>
    <message>
        <source>🔍 检测可用编码器</source>
        <translation>🔍 Detectar codificadores</translation>
    </message>
    <message>
        <source>录制效果</source>
        <translation>Efeitos de gravação</translation>
    </message>
    <message>
        <source>录制时显示鼠标光标</source>
        <translation>Mostrar o cursor do mouse</translation>
    </message>
    <message>
        <source>在录制的视频中绘制鼠标光标，关闭后视频中不显示鼠标</source>
        <translation>Desenhar o cursor no vídeo; se desativado, o mouse não aparece</translation>
    </message>
    <message>
        <source>录制时显示鼠标点击位置（圆圈动画）</source>
        <translation>Mostrar os cliques do mouse (círculo animado)</translation>
    </message>
    <message>
        <source>录制时显示键盘按键（底部居中大字显示）</source>
        <translation>Teclas pressionadas (grandes, embaixo)</translation>
    </message>
    <message>
        <source>全屏录制时显示快捷键提示窗口</source>
        <translation>Mostrar a ajuda de atalhos em tela cheia</translation>
    </message>
    <message>
        <source>全屏录制时显示控制工具栏（不被录入）</source>
        <translation>Barra de controle em tela cheia (não é gravada)</translation>
    </message>
    <message>
        <source>📸 录制时截图</source>
        <translation>📸 Captura durante a gravação</translation>
    </message>
    <message>
        <source>录制时允许截图</source>
        <translation>Permitir capturas durante a gravação</translation>
    </message>
    <message>
        <source>💡 说明：
• ✅ 截图UI会被录制到视频中
• ✅ 适合制作软件教程
• ⚠️ 视频标注功能将不可用</source>
        <translation>💡 Notas:
• ✅ a interface de captura aparece no vídeo
• ✅ útil para tutoriais
• ⚠️ a anotação do vídeo não estará disponível</translation>
    </message>
    <message>
        <source>📹 摄像头（画中画）</source>
        <translation>📹 Câmera (picture-in-picture)</translation>
    </message>
    <message>
        <source>启用画中画（仅全屏录制）</source>
        <translation>Ativar picture-in-picture (só tela cheia)</translation>
    </message>
    <message>
        <source>选择摄像头:</source>
        <translation>Câmera:</translation>
    </message>
    <message>
        <source>请先检测摄像头</source>
        <translation>Detecte primeiro as câmeras</translation>
    </message>
    <message>
        <source>🔍 检测摄像头</source>
        <translation>🔍 Detectar</translation>
    </message>
    <message>
        <source>👁️ 预览摄像头</source>
        <translation>👁️ Visualizar</translation>
    </message>
    <message>
        <source>🔉 音量控制</source>
        <translation>🔉 Volume</translation>
    </message>
    <message>
        <source>🔊 系统声音:</source>
        <translation>🔊 Som do sistema:</translation>
    </message>
    <message>
        <source>🎤 麦克风:</source>
        <translation>🎤 Microfone:</translation>
    </message>
    <message>
        <source>未检测（点击按钮检测可用编码器）</source>
        <translation>Não detectado (clique no botão)</translation>
    </message>
    <message>
        <source>❌ 麦克风权限未开启，请在系统设置中允许</source>
        <translation>❌ O acesso ao microfone está desativado; permita-o nas definições do sistema</translation>
    </message>
    <message>
        <source>❌ 未检测到麦克风设备</source>
        <translation>❌ Nenhum microfone detetado</translation>
    </message>
    <message>
        <source>🔍 正在检测麦克风...</source>
        <translation>🔍 A detetar o microfone...</translation>
    </message>
    <message>
        <source>✅ 已检测到：%1</source>
        <translation>✅ Detetado: %1</translation>
    </message>
    <message>
        <source>🎙️ 正在录音测试...</source>
        <translation>🎙️ Gravação de teste...</translation>
    </message>
    <message>
        <source>❌ 录音测试启动失败</source>
        <translation>❌ Não foi possível iniciar a gravação de teste</translation>
    </message>
    <message>
        <source>❌ 录音测试超时</source>
        <translation>❌ A gravação de teste excedeu o tempo limite</translation>
    </message>
    <message>
        <source>✅ 录音正常</source>
        <translation>✅ A gravação funciona</translation>
    </message>
    <message>
        <source>⚠️ 录音无声或失败</source>
        <translation>⚠️ A gravação está em silêncio ou falhou</translation>
    </message>
    <message>
        <source>摄像头测试失败</source>
        <translation>Falha no teste da câmera</translation>
    </message>
    <message>
        <source>无法启动摄像头！

可能原因：
1. 摄像头被其他程序占用
2. 摄像头权限不足
3. 摄像头驱动异常</source>
        <translation>Não é possível iniciar a câmera!

Possíveis causas:
1. Outro programa está usando a câmera
2. Permissão insuficiente para a câmera
3. Problema no driver da câmera</translation>
    </message>
    <message>
        <source>✅ 摄像头工作正常
📷 %1
📐 分辨率：%2 x %3</source>
        <translation>✅ A câmera está funcionando
📷 %1
📐 Resolução: %2 x %3</translation>
    </message>
    <message>
        <source>h264_nvenc（NVIDIA GPU加速）</source>
        <translation>h264_nvenc (aceleração por GPU NVIDIA)</translation>
    </message>
    <message>
        <source>h264_qsv（Intel GPU加速）</source>
        <translation>h264_qsv (aceleração por GPU Intel)</translation>
    </message>
    <message>
        <source>h264_amf（AMD GPU加速）</source>
        <translation>h264_amf (aceleração por GPU AMD)</translation>
    </message>
    <message>
        <source>libx264（CPU编码）</source>
        <translation>libx264 (codificação por CPU)</translation>
    </message>
</context>
<context>
    <name>RegionSelector</name>
    <message>
        <source>Shift:切格式 C:复制色值</source>
        <translation>Shift: formato  C: copiar cor</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>Copiado para a área de transferência!</translation>
    </message>
    <message>
        <source>拖拽选区，C取色，Tab切换，ESC取消</source>
        <translation>Arraste para selecionar, C cor, Tab alternar, Esc cancelar</translation>
    </message>
    <message>
        <source>Tab/滚轮切换，单击/Enter确认，ESC取消</source>
        <translation>Tab/roda alternar, clique/Enter confirmar, Esc cancelar</translation>
    </message>
    <message>
        <source>拖拽选择区域，ESC取消</source>
        <translation>Arraste para escolher uma região, Esc cancelar</translation>
    </message>
    <message>
        <source>拖拽边框调整，ESC取消</source>
        <translation>Arraste as bordas para ajustar, Esc cancelar</translation>
    </message>
    <message>
        <source>无检测</source>
        <translation>Sem detecção</translation>
    </message>
    <message>
        <source>仅元素模式</source>
        <translation>Só elementos</translation>
    </message>
    <message>
        <source>仅窗口模式</source>
        <translation>Só janelas</translation>
    </message>
    <message>
        <source>检测模式: %1</source>
        <translation>Detecção: %1</translation>
    </message>
    <message>
        <source>拖拽选区，ESC取消</source>
        <translation>Arraste para selecionar, Esc cancelar</translation>
    </message>
    <message>
        <source>·Tab切换</source>
        <translation>· Tab alternar</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>暂停录制</source>
        <translation>Pausar gravação</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>恢复鼠标穿透（按Esc）</source>
        <translation>Restaurar a passagem do mouse (Esc)</translation>
    </message>
    <message>
        <source>直线标注</source>
        <translation>Anotar com linha</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Anotar com seta</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Anotar com círculo</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Anotar com retângulo</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Desfazer anotação</translation>
    </message>
    <message>
        <source>⚪ 准备录制</source>
        <translation>⚪ Pronto para gravar</translation>
    </message>
    <message>
        <source>🔴 录制中</source>
        <translation>🔴 Gravando</translation>
    </message>
    <message>
        <source>⏸️ 已暂停</source>
        <translation>⏸️ Pausado</translation>
    </message>
    <message>
        <source>恢复录制</source>
        <translation>Retomar gravação</translation>
    </message>
    <message>
        <source>⏳ 正在处理...</source>
        <translation>⏳ Processando...</translation>
    </message>
    <message>
        <source>恢复鼠标穿透</source>
        <translation>Restaurar a passagem do mouse</translation>
    </message>
    <message>
        <source>拖拽选区，Tab切换，ESC取消</source>
        <translation>Arraste para selecionar, Tab alternar, Esc cancelar</translation>
    </message>
</context>
<context>
    <name>ReplyErrorText</name>
    <message>
        <source>请求无效</source>
        <translation>Solicitação inválida</translation>
    </message>
    <message>
        <source>认证失败</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>访问被拒绝</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>地址不存在</source>
        <translation>Endereço não encontrado</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tempo limite da solicitação esgotado</translation>
    </message>
    <message>
        <source>请求内容过大</source>
        <translation>Solicitação muito grande</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Solicitações demais</translation>
    </message>
    <message>
        <source>服务器内部错误</source>
        <translation>Erro interno do servidor</translation>
    </message>
    <message>
        <source>网关错误</source>
        <translation>Erro de gateway</translation>
    </message>
    <message>
        <source>服务暂时不可用</source>
        <translation>Serviço temporariamente indisponível</translation>
    </message>
    <message>
        <source>网关超时</source>
        <translation>Tempo limite do gateway</translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation>Erro do servidor</translation>
    </message>
    <message>
        <source>请求被拒绝</source>
        <translation>Solicitação recusada</translation>
    </message>
    <message>
        <source>服务器返回 HTTP %1（%2）</source>
        <translation>O servidor retornou HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查服务地址和端口</source>
        <translation>Conexão recusada. Verifique o endereço e a porta do serviço</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>O servidor fechou a conexão</translation>
    </message>
    <message>
        <source>找不到服务器，请检查服务地址</source>
        <translation>Servidor não encontrado. Verifique o endereço do serviço</translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation>Tempo limite de conexão com o servidor esgotado</translation>
    </message>
    <message>
        <source>服务器在规定时间内没有响应</source>
        <translation>O serviço não respondeu a tempo</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Falha na conexão SSL. Verifique a rede</translation>
    </message>
    <message>
        <source>网络连接中断</source>
        <translation>A conexão de rede foi interrompida</translation>
    </message>
    <message>
        <source>重定向次数过多，请检查服务地址</source>
        <translation>Redirecionamentos demais. Verifique o endereço do serviço</translation>
    </message>
    <message>
        <source>不支持的地址协议，请检查服务地址</source>
        <translation>Protocolo de endereço não suportado. Verifique o endereço do serviço</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接</source>
        <translation>Não foi possível conectar pelo servidor proxy</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>Não foi possível ler a resposta do servidor</translation>
    </message>
    <message>
        <source>网络连接失败（错误 %1）</source>
        <translation>Falha na conexão de rede (erro %1)</translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <source>下划线 (_)</source>
        <translation>Sublinhado (_)</translation>
    </message>
    <message>
        <source>短横线 (-)</source>
        <translation>Hífen (-)</translation>
    </message>
    <message>
        <source>点号 (.)</source>
        <translation>Ponto (.)</translation>
    </message>
    <message>
        <source>空格 ( )</source>
        <translation>Espaço ( )</translation>
    </message>
    <message>
        <source>无分隔符</source>
        <translation>Sem separador</translation>
    </message>
    <message>
        <source>文件名前缀：</source>
        <translation>Prefixo do nome:</translation>
    </message>
    <message>
        <source>分隔符：</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>日期格式：</source>
        <translation>Formato da data:</translation>
    </message>
    <message>
        <source>💡 预览：</source>
        <translation>💡 Pré-visualização:</translation>
    </message>
    <message>
        <source>图片保存设置</source>
        <translation>Salvamento de imagens</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg)</source>
        <translation>Imagem JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>Imagem WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>GIF 图片 (*.gif)</source>
        <translation>Imagem GIF (*.gif)</translation>
    </message>
    <message>
        <source>默认保存格式：</source>
        <translation>Formato padrão:</translation>
    </message>
    <message>
        <source>图片质量：</source>
        <translation>Qualidade da imagem:</translation>
    </message>
    <message>
        <source>提示：仅对 JPEG 和 WebP 格式有效。质量越高，图片越清晰，文件越大。双击滑块恢复默认值（90%）。</source>
        <translation>Só para JPEG e WebP. Quanto maior a qualidade, mais nítida a imagem e maior o arquivo. Duplo clique no controle deslizante para voltar ao padrão (90%).</translation>
    </message>
    <message>
        <source>Skarbo_截图</source>
        <translation>Skarbo_screenshot</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用各功能的默认前缀（如 Skarbo_screenshot）</source>
        <translation>💡 Sem prefixo, cada função usa seu prefixo padrão (ex.: Skarbo_screenshot)</translation>
    </message>
    <message>
        <source>📁 视频保存设置</source>
        <translation>📁 Salvamento de vídeos</translation>
    </message>
    <message>
        <source>Skarbo_录屏</source>
        <translation>Skarbo_录屏</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用默认前缀：Skarbo_录屏</source>
        <translation>💡 Sem prefixo, é usado o prefixo padrão: Skarbo_录屏</translation>
    </message>
    <message>
        <source>历史截图管理</source>
        <translation>Histórico de capturas</translation>
    </message>
    <message>
        <source>不保留</source>
        <translation>Não manter</translation>
    </message>
    <message>
        <source>永久保留</source>
        <translation>Manter sempre</translation>
    </message>
    <message>
        <source>保留一周</source>
        <translation>Manter uma semana</translation>
    </message>
    <message>
        <source>保留一个月</source>
        <translation>Manter um mês</translation>
    </message>
    <message>
        <source>保留三个月</source>
        <translation>Manter três meses</translation>
    </message>
    <message>
        <source>历史保留策略：</source>
        <translation>Retenção do histórico:</translation>
    </message>
    <message>
        <source>💡 设置后，打开历史截图浏览时会自动在后台清理超期的截图文件</source>
        <translation>💡 As capturas expiradas são apagadas em segundo plano ao abrir o histórico</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>确认替换</source>
        <translation>Confirmar substituição</translation>
    </message>
    <message>
        <source>“%1”已存在。
要替换它吗？</source>
        <translation>“%1” já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>所在文件夹：%1
替换后原来的文件将无法恢复。</source>
        <translation>Pasta: %1
Depois de substituído, o arquivo original não poderá ser recuperado.</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>另选文件名</source>
        <translation>Escolher outro nome</translation>
    </message>
    <message>
        <source>无法把图片写成这种格式。</source>
        <translation>Não é possível gravar a imagem neste formato.</translation>
    </message>
    <message>
        <source>磁盘空间已满。</source>
        <translation>O disco está cheio (não há espaço livre no dispositivo).</translation>
    </message>
    <message>
        <source>文件超过了这个位置允许的大小。</source>
        <translation>O arquivo é maior do que este local permite.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>Você não tem permissão para gravar arquivos nesta pasta.</translation>
    </message>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>Este local é somente leitura (disco ou montagem somente leitura); não é possível gravar arquivos nele.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>Esta pasta não existe.</translation>
    </message>
    <message>
        <source>原因不明。</source>
        <translation>A causa é desconhecida.</translation>
    </message>
    <message>
        <source>系统的说明：%1</source>
        <translation>O sistema informa: %1</translation>
    </message>
    <message>
        <source>无法写入：%1
原因：%2

图片没有丢失，请另选一个位置保存。</source>
        <translation>Não foi possível gravar: %1
Causa: %2

A imagem não foi perdida: escolha outro local para salvá-la.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>录制区域未设置</source>
        <translation>Região de gravação não definida</translation>
    </message>
    <message>
        <source>输出路径未设置</source>
        <translation>Caminho de saída não definido</translation>
    </message>
    <message>
        <source>无法启动视频编码器</source>
        <translation>Não é possível iniciar o codificador de vídeo</translation>
    </message>
    <message>
        <source>未检测到摄像头，无法启用画中画录制。
请连接摄像头后重试。</source>
        <translation>Nenhuma câmera detectada; não é possível ativar o picture-in-picture.
Conecte uma câmera e tente novamente.</translation>
    </message>
    <message>
        <source>性能警告</source>
        <translation>Aviso de desempenho</translation>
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
        <translation>Você está gravando em tela cheia sem codificador por hardware configurado.

Estado atual:
• resolução: %1x%2
• codificador: software na CPU (libx264)
• resultado esperado: sistema lento, perda de quadros

Altamente recomendado:
1. Configurações → Gravação → 🔍 Detectar codificadores disponíveis
2. atualizar o driver de vídeo (NVIDIA/Intel/AMD)
3. ou gravar uma região em vez da tela inteira

Se ainda quiser gravar, reduza para 15fps e a qualidade para &apos;Comprimida&apos;</translation>
    </message>
    <message>
        <source>处理中: %1/%2秒</source>
        <translation>Processando: %1/%2 s</translation>
    </message>
    <message>
        <source>未获得麦克风权限，无法录制麦克风声音。

请在系统的声音设置中确认输入设备可用，并允许 Skarbo 或 ffmpeg 访问麦克风。

修改后请重启应用再试。</source>
        <translation>Sem permissão para o microfone; não é possível gravar o som dele.

Verifique nas configurações de som do sistema se a entrada está disponível e se o Skarbo ou o ffmpeg podem usar o microfone.

Depois reinicie o aplicativo e tente novamente.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制已停止。已录制的内容会被保留。</source>
        <translation>O codificador de vídeo (ffmpeg) fechou inesperadamente e a gravação parou. O que foi gravado está preservado.</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>请稍候...
组件下载完成后即可使用录屏功能。</source>
        <translation>Aguarde...
A gravação de tela estará disponível ao fim do download do componente.</translation>
    </message>
    <message>
        <source>下载录制组件</source>
        <translation>Baixar componente de gravação</translation>
    </message>
    <message>
        <source>屏幕录制功能需要下载视频编码工具（约 94MB）</source>
        <translation>A gravação de tela precisa baixar uma ferramenta de codificação de vídeo (cerca de 94 MB)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>O download é feito uma única vez e depois funciona offline

Você pode continuar usando outras funções durante o download; será avisado ao terminar.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Baixar agora</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>没有录制任何帧</source>
        <translation>Nenhum quadro foi gravado</translation>
    </message>
    <message>
        <source>视频分段合并失败</source>
        <translation>Erro ao juntar os segmentos de vídeo</translation>
    </message>
    <message>
        <source>

已录制的分段保存在：
%1</source>
        <translation>

Os segmentos gravados estão em:
%1</translation>
    </message>
    <message>
        <source>视频文件生成失败</source>
        <translation>Erro ao gerar o arquivo de vídeo</translation>
    </message>
    <message>
        <source>视频处理失败</source>
        <translation>Erro ao processar o vídeo</translation>
    </message>
    <message>
        <source>正在处理视频...</source>
        <translation>Processando o vídeo...</translation>
    </message>
    <message>
        <source>处理完成</source>
        <translation>Processamento concluído</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Erro de processamento</translation>
    </message>
    <message>
        <source>正在转码GIF...</source>
        <translation>Convertendo para GIF...</translation>
    </message>
    <message>
        <source>无法启动GIF转码</source>
        <translation>Não é possível iniciar a conversão para GIF</translation>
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
        <translation>Falha ao converter para GIF: memória insuficiente

Sugestões:
1. gravar no máximo 60 segundos
2. reduzir a resolução
3. fechar programas que usam muita memória
4. usar MP4 em vez de GIF</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>GIF转码失败：参数错误

可能是视频格式不兼容，请尝试重新录制</source>
        <translation>Falha ao converter para GIF: parâmetro incorreto

Talvez o formato do vídeo não seja compatível; grave novamente</translation>
    </message>
    <message>
        <source>GIF转码失败

错误代码: %1</source>
        <translation>Falha ao converter para GIF

Código de erro: %1</translation>
    </message>
    <message>
        <source>GIF转码失败：输出文件为空</source>
        <translation>Falha ao converter para GIF: arquivo de saída vazio</translation>
    </message>
    <message>
        <source>GIF转码完成</source>
        <translation>Conversão para GIF concluída</translation>
    </message>
    <message>
        <source>GIF转码失败</source>
        <translation>Falha ao converter para GIF</translation>
    </message>
    <message>
        <source>正在处理音视频...</source>
        <translation>Processando áudio e vídeo...</translation>
    </message>
    <message>
        <source>正在处理双音频混合...</source>
        <translation>Mixando as duas faixas de áudio...</translation>
    </message>
    <message>
        <source>视频处理完成</source>
        <translation>Processamento do vídeo concluído</translation>
    </message>
    <message>
        <source>摄像头预热失败，无法开启画中画录制。</source>
        <translation>Falha ao preparar a câmera; não é possível iniciar a gravação com picture-in-picture.</translation>
    </message>
    <message>
        <source>无法启动摄像头，画中画录制失败。
请检查摄像头是否被其他程序占用。</source>
        <translation>Não foi possível iniciar a câmera; a gravação com picture-in-picture falhou.
Verifique se outro programa está usando a câmera.</translation>
    </message>
    <message>
        <source>摄像头启动失败，无法开启画中画录制。
请检查摄像头是否被其他程序占用。</source>
        <translation>A câmera não iniciou; não é possível iniciar a gravação com picture-in-picture.
Verifique se outro programa está usando a câmera.</translation>
    </message>
    <message>
        <source>

没有可以保留的录制内容。</source>
        <translation>

Não há nada gravado que possa ser mantido.</translation>
    </message>
    <message>
        <source>

已录制的视频（%1 秒）保存在：
%2</source>
        <translation>

O vídeo gravado (%1 s) foi mantido em:
%2</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制已停止。已录制的内容会被保留。</source>
        <translation>O disco está cheio: o vídeo não pode mais ser gravado e a gravação foi interrompida. O que foi gravado é mantido.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存：只保存了 %1 秒，共录制 %2 秒。</source>
        <translation>O codificador de vídeo (ffmpeg) não respondeu ao parar e o final da gravação não foi salvo: apenas %1 s dos %2 s gravados foram mantidos.</translation>
    </message>
    <message>
        <source>磁盘空间已满。
%1</source>
        <translation>O disco está cheio.
%1</translation>
    </message>
    <message>
        <source>已保存 %1 秒，共录制 %2 秒。</source>
        <translation>Foram salvos %1 s dos %2 s gravados.</translation>
    </message>
    <message>
        <source>共录制 %1 秒。</source>
        <translation>Foram gravados %1 s.</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制提前结束。</source>
        <translation>O disco está cheio: não foi possível continuar gravando o vídeo, então a gravação terminou antes.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制提前结束。</source>
        <translation>O codificador de vídeo (ffmpeg) fechou inesperadamente, então a gravação terminou antes.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存。</source>
        <translation>O codificador de vídeo (ffmpeg) não respondeu ao ser parado, então o final da gravação não foi salvo.</translation>
    </message>
    <message>
        <source>磁盘空间已满，录制的结尾没有写入。</source>
        <translation>O disco está cheio, então o final da gravação não pôde ser gravado.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）出错，录制的结尾没有保存。</source>
        <translation>O codificador de vídeo (ffmpeg) falhou, então o final da gravação não foi salvo.</translation>
    </message>
    <message>
        <source>

录制的视频暂时无法读取，已保留在：
%1</source>
        <translation>

O vídeo gravado não pode ser lido por enquanto; ele foi mantido em:
%1</translation>
    </message>
    <message>
        <source>音视频混合失败</source>
        <translation>Falha ao mixar o áudio e o vídeo</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上（显示器已断开或分辨率已改变），录制已自动停止。</source>
        <translation>A área gravada já não está em nenhum monitor (um monitor foi desligado ou a resolução mudou), por isso a gravação foi parada.</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditWindow</name>
    <message>
        <source>序号已重置为 1</source>
        <translation>Numeração reiniciada em 1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Espessura: %1px</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>Reconhecimento OCR concluído</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Nenhum texto reconhecido</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Texto reconhecido copiado para a área de transferência</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>Erro no reconhecimento OCR</translation>
    </message>
    <message>
        <source>已自动切换</source>
        <translation>Troca automática</translation>
    </message>
    <message>
        <source>Skarbo AI 额度已用完，已切换到本地 OCR</source>
        <translation>Cota do Skarbo AI esgotada; usando o OCR local</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 不可用，降级失败</source>
        <translation>❌ OCR local indisponível; não foi possível recorrer a ele</translation>
    </message>
    <message>
        <source>降级失败</source>
        <translation>Sem alternativa</translation>
    </message>
    <message>
        <source>本地 OCR 不可用</source>
        <translation>OCR local indisponível</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 失败：</source>
        <translation>❌ Erro do OCR local: </translation>
    </message>
    <message>
        <source>❌ </source>
        <translation>❌ </translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR em andamento</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>O reconhecimento de texto anterior ainda não terminou; tente novamente em instantes.</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Baixar modelo de OCR</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>O reconhecimento de texto OCR precisa baixar um modelo (cerca de 18 MB)</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>O reconhecimento de texto OCR não está disponível no momento</translation>
    </message>
    <message>
        <source>❌ 识别失败：</source>
        <translation>❌ Erro de reconhecimento: </translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置</source>
        <translation>❌ Cota de reconhecimento em nuvem esgotada; renova amanhã</translation>
    </message>
    <message>
        <source>❌ 未识别到文字</source>
        <translation>❌ Nenhum texto reconhecido</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Função indisponível</translation>
    </message>
    <message>
        <source>二维码/条形码识别功能需要 libzbar.so.0。
请确保该文件位于程序目录中。</source>
        <translation>O reconhecimento de QR code e código de barras precisa da libzbar.so.0.
Verifique se o arquivo está na pasta do programa.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Resultado do reconhecimento</translation>
    </message>
    <message>
        <source>未检测到二维码或条形码。</source>
        <translation>Nenhum QR code ou código de barras detectado.</translation>
    </message>
    <message>
        <source>LaTeX公式提取</source>
        <translation>Extração de fórmula LaTeX</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Cota gratuita de hoje esgotada; renova amanhã</translation>
    </message>
    <message>
        <source>表格提取</source>
        <translation>Extração de tabela</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Erro de tradução</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Dados de captura inválidos, capture novamente.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR em andamento, tente novamente em instantes</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，翻译失败，明日重置</source>
        <translation>❌ Cota de reconhecimento em nuvem esgotada; não foi possível traduzir; renova amanhã</translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Resultado da tradução</translation>
    </message>
    <message>
        <source>❌ OCR 额度已用完且本地 OCR 不可用</source>
        <translation>❌ Cota de OCR esgotada e OCR local indisponível</translation>
    </message>
    <message>
        <source>
⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Cota de tradução em nuvem esgotada; mostrando o resultado do OCR local; renova amanhã</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Resultado da análise</translation>
    </message>
    <message>
        <source>
⚠ 云端解读配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Cota de análise em nuvem esgotada; mostrando o resultado do OCR local; renova amanhã</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Análise LLM</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，解读失败，明日重置</source>
        <translation>❌ Cota de reconhecimento em nuvem esgotada; não foi possível analisar; renova amanhã</translation>
    </message>
    <message>
        <source>
⚠ 已开始新的 AI 请求，此窗口的请求已停止</source>
        <translation>
⚠ Uma nova solicitação de IA foi iniciada; a solicitação desta janela foi interrompida</translation>
    </message>
    <message>
        <source>文字超出截图范围：图片中只保留开头放得下的部分，以“…”结尾</source>
        <translation>O texto ultrapassa a captura: a imagem mantém só o início que cabe, terminando em “…”</translation>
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
        <translation>Transparência da máscara:</translation>
    </message>
    <message>
        <source>无（不框选）</source>
        <translation>Nenhuma (sem moldura)</translation>
    </message>
    <message>
        <source>仅窗口模式（快速）</source>
        <translation>Só janelas (rápido)</translation>
    </message>
    <message>
        <source>仅元素模式（精细）</source>
        <translation>Só elementos (preciso)</translation>
    </message>
    <message>
        <source>窗口检测：</source>
        <translation>Detecção de janelas:</translation>
    </message>
    <message>
        <source>全屏截图（按快捷键直接截取整个屏幕）</source>
        <translation>Captura de tela cheia (o atalho captura a tela inteira)</translation>
    </message>
    <message>
        <source>启用后，按下截图快捷键将直接截取整个屏幕，
而不是显示区域选择工具。</source>
        <translation>O atalho de captura passa a capturar a tela inteira
em vez de mostrar a ferramenta de seleção de região.</translation>
    </message>
    <message>
        <source>允许跨屏截图</source>
        <translation>Permitir capturas entre telas</translation>
    </message>
    <message>
        <source>启用后，截图区域可跨越多个屏幕。
关闭时，只能在鼠标所在的屏幕上截图（推荐多屏不同缩放比例时关闭）。</source>
        <translation>A região capturada pode abranger várias telas.
Se desativado, só a tela sob o mouse é capturada (desative se as telas tiverem escalas diferentes).</translation>
    </message>
    <message>
        <source>自由选区</source>
        <translation>Seleção livre</translation>
    </message>
    <message>
        <source>固定比例</source>
        <translation>Proporção fixa</translation>
    </message>
    <message>
        <source>固定尺寸（印章模式）</source>
        <translation>Tamanho fixo (modo carimbo)</translation>
    </message>
    <message>
        <source>选区模式：</source>
        <translation>Modo de seleção:</translation>
    </message>
    <message>
        <source>自由选区：自由拖拽选择任意大小
固定比例：拖拽时保持宽高比
固定尺寸：点击即放置固定大小的截图框</source>
        <translation>Seleção livre: arraste para qualquer tamanho
Proporção fixa: a proporção é mantida ao arrastar
Tamanho fixo: um clique coloca uma moldura de tamanho fixo</translation>
    </message>
    <message>
        <source>1:1（正方形）</source>
        <translation>1:1 (quadrado)</translation>
    </message>
    <message>
        <source>9:16（竖屏）</source>
        <translation>9:16 (retrato)</translation>
    </message>
    <message>
        <source>16:9（横屏）</source>
        <translation>16:9 (paisagem)</translation>
    </message>
    <message>
        <source>比例：</source>
        <translation>Proporção:</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>选择预设尺寸或输入自定义尺寸</source>
        <translation>Escolha um tamanho predefinido ou digite um personalizado</translation>
    </message>
    <message>
        <source>启用拾色器</source>
        <translation>Ativar conta-gotas</translation>
    </message>
    <message>
        <source>启用后，截图时可以点击屏幕拾取颜色。
拾取的颜色会显示在截图的左上角。</source>
        <translation>Durante a captura, um clique pega uma cor da tela.
A cor pega aparece no canto superior esquerdo.</translation>
    </message>
    <message>
        <source>复制后关闭窗口</source>
        <translation>Fechar após copiar</translation>
    </message>
    <message>
        <source>启用后，按 Ctrl+C 或点击复制按钮时自动关闭窗口</source>
        <translation>A janela fecha ao pressionar Ctrl+C ou o botão Copiar</translation>
    </message>
    <message>
        <source>双击复制截图且关闭窗口</source>
        <translation>Duplo clique: copiar e fechar</translation>
    </message>
    <message>
        <source>启用后，在截图区域内双击会自动复制截图到剪贴板并关闭窗口</source>
        <translation>Um duplo clique na região copia a captura para a área de transferência e fecha a janela</translation>
    </message>
    <message>
        <source>截图保存提示窗口</source>
        <translation>Aviso de captura salva</translation>
    </message>
    <message>
        <source>启用后，截图保存成功时显示系统通知</source>
        <translation>Mostra uma notificação do sistema ao salvar uma captura</translation>
    </message>
    <message>
        <source>调整 HDR 截图的整体亮度

• 100%：默认亮度
• &lt;100%：降低亮度（解决过曝）
• &gt;100%：提高亮度（解决偏暗）

双击滑块恢复默认值</source>
        <translation>Ajusta o brilho geral das capturas HDR

• 100%: brilho padrão
• &lt;100%: mais escuro (contra superexposição)
• &gt;100%: mais claro (contra imagens escuras)

Duplo clique no controle deslizante para redefinir</translation>
    </message>
    <message>
        <source>HDR曝光补偿：</source>
        <translation>Compensação de exposição HDR:</translation>
    </message>
    <message>
        <source>贴图设置</source>
        <translation>Imagens fixadas</translation>
    </message>
    <message>
        <source>隐藏贴图边框（不显示蓝色发光边框）</source>
        <translation>Ocultar a borda das imagens fixadas (sem brilho azul)</translation>
    </message>
    <message>
        <source>启用后，创建的贴图窗口将不显示蓝色发光边框效果。</source>
        <translation>As novas imagens fixadas não mostrarão a borda azul brilhante.</translation>
    </message>
    <message>
        <source>大图自动缩放（超过屏幕70%时缩放）</source>
        <translation>Reduzir imagens grandes (mais de 70% da tela)</translation>
    </message>
    <message>
        <source>启用后，当贴图尺寸超过屏幕70%时，
会自动缩放并居中显示。</source>
        <translation>Uma imagem fixada maior que 70% da tela
é reduzida e centralizada automaticamente.</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Processamento de imagem</translation>
    </message>
    <message>
        <source>启用 OCR 索引（可通过文字搜索历史截图）</source>
        <translation>Ativar índice OCR (buscar no histórico por texto)</translation>
    </message>
    <message>
        <source>启用后，每次截图会在后台进行 OCR 识别，
提取图片中的文字并建立索引。</source>
        <translation>Cada captura passa pelo OCR em segundo plano
para extrair o texto e indexá-lo.</translation>
    </message>
    <message>
        <source>裁剪容差：</source>
        <translation>Tolerância:</translation>
    </message>
    <message>
        <source>裁剪纯色边框时的颜色容差
值越大，裁剪越宽松</source>
        <translation>Tolerância de cor ao aparar bordas de cor sólida
Quanto maior o valor, mais amplo o corte</translation>
    </message>
    <message>
        <source>裁剪边距：</source>
        <translation>Margem:</translation>
    </message>
    <message>
        <source>裁剪后在内容周围保留的边距</source>
        <translation>Margem mantida em volta do conteúdo após aparar</translation>
    </message>
    <message>
        <source>水印设置</source>
        <translation>Marca d&apos;água</translation>
    </message>
    <message>
        <source>输入水印文字</source>
        <translation>Digite o texto da marca d&apos;água</translation>
    </message>
    <message>
        <source>水印文字：</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>点击选择水印颜色（支持透明度）</source>
        <translation>Clique para escolher a cor da marca d&apos;água (aceita transparência)</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>平铺（倾斜45°）</source>
        <translation>Lado a lado (inclinado 45°)</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>边距：</source>
        <translation>Margem:</translation>
    </message>
    <message>
        <source>平铺间距：</source>
        <translation>Espaço:</translation>
    </message>
    <message>
        <source>同时添加日期时间</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>时间格式：</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>工具栏按钮</source>
        <translation>Botões da barra de ferramentas</translation>
    </message>
    <message>
        <source>取消勾选可隐藏工具栏上对应按钮，使界面更简洁。
保存、复制、关闭按钮始终显示。</source>
        <translation>Desmarque para ocultar o botão na barra e simplificá-la.
Salvar, Copiar e Fechar são sempre mostrados.</translation>
    </message>
    <message>
        <source>绘图工具：</source>
        <translation>Ferramentas de desenho:</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polilinha</translation>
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
        <translation>Botões de função:</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>裁剪边框</source>
        <translation>Aparar</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Rolagem</translation>
    </message>
    <message>
        <source>二维码识别</source>
        <translation>QR codes</translation>
    </message>
    <message>
        <source>AI下拉菜单</source>
        <translation>Menu de IA</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Marca d&apos;água</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>AI功能独立按钮（勾选后直接显示在工具栏上）：</source>
        <translation>Botões de IA na barra:</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Texto (OCR)</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>LaTeX公式</source>
        <translation>Fórmula LaTeX</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Análise LLM</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>Chat com IA</translation>
    </message>
    <message>
        <source>选择水印颜色</source>
        <translation>Escolher a cor da marca d&apos;água</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Altura</translation>
    </message>
</context>
<context>
    <name>ScreenshotTool</name>
    <message>
        <source>未找到</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg)</source>
        <translation>Imagem JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Imagem WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Arquivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Salvar captura</translation>
    </message>
    <message>
        <source>保存截图失败！</source>
        <translation>Erro ao salvar a captura!</translation>
    </message>
    <message>
        <source>截图已保存</source>
        <translation>Captura salva</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Salva: %1</translation>
    </message>
    <message>
        <source>截图保存成功</source>
        <translation>Captura salva com sucesso</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置
如需离线使用请勾选「仅本地服务」</source>
        <translation>❌ Cota de reconhecimento em nuvem esgotada; renova amanhã
Para usar offline, marque &quot;Só serviços locais&quot;</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Erro de tradução</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Dados de captura inválidos, capture novamente.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR em andamento, tente novamente em instantes</translation>
    </message>
    <message>
        <source>保存贴图</source>
        <translation>Salvar imagem fixada</translation>
    </message>
    <message>
        <source>保存贴图失败！</source>
        <translation>Erro ao salvar a imagem fixada!</translation>
    </message>
</context>
<context>
    <name>ScreenshotToolbar</name>
    <message>
        <source>切换到录制模式</source>
        <translation>Mudar para o modo de gravação</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Retângulo</translation>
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
        <translation>Polilinha</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>裁剪纯色边框</source>
        <translation>Aparar bordas sólidas</translation>
    </message>
    <message>
        <source>滚动截图 (右键: 手动滚动)</source>
        <translation>Captura com rolagem (clique direito: manual)</translation>
    </message>
    <message>
        <source>识别二维码/条形码</source>
        <translation>Reconhecer QR code/código de barras</translation>
    </message>
    <message>
        <source>添加/取消水印
选中：显示水印
取消：隐藏水印</source>
        <translation>Adicionar/remover marca d&apos;água
Marcado: mostrada
Desmarcado: oculta</translation>
    </message>
    <message>
        <source>点击下拉箭头选择其他功能</source>
        <translation>Clique na seta para escolher outras funções</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Salvar (Ctrl+S)</translation>
    </message>
    <message>
        <source>复制 (Ctrl+C)</source>
        <translation>Copiar (Ctrl+C)</translation>
    </message>
    <message>
        <source>关闭 (Esc)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>切换录制范围：区域/全屏</source>
        <translation>Mudar o alcance: região/tela cheia</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>切换录制格式：视频/GIF</source>
        <translation>Mudar o formato: vídeo/GIF</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>文字识别 (%1)</source>
        <translation>Reconhecimento de texto (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Traduzir (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Extrair tabela (%1)</translation>
    </message>
    <message>
        <source>提取LaTeX公式 (%1)</source>
        <translation>Extrair fórmula LaTeX (%1)</translation>
    </message>
    <message>
        <source>LLM解读 (%1)</source>
        <translation>Análise LLM (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>Chat com IA (%1)</translation>
    </message>
    <message>
        <source>贴图 (%1)</source>
        <translation>Fixar (%1)</translation>
    </message>
    <message>
        <source>LLM翻译 (%1)</source>
        <translation>Tradução LLM (%1)</translation>
    </message>
    <message>
        <source>切换到截图模式</source>
        <translation>Mudar para o modo de captura</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LLM翻译</source>
        <translation>Tradução LLM</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Extrair tabela</translation>
    </message>
    <message>
        <source>提取LaTeX公式</source>
        <translation>Extrair fórmula LaTeX</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Análise LLM</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>Chat com IA</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Numeração [próximo: %1] (clique de novo para reiniciar)</translation>
    </message>
    <message>
        <source>自动滚动截图</source>
        <translation>Captura com rolagem automática</translation>
    </message>
    <message>
        <source>手动滚动截图</source>
        <translation>Captura com rolagem manual</translation>
    </message>
    <message>
        <source>🌐翻译 (%1)</source>
        <translation>🌐Traduzir (%1)</translation>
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
        <translation>📊Tabela(%1)</translation>
    </message>
    <message>
        <source>🧮LaTeX(%1)</source>
        <translation>🧮LaTeX(%1)</translation>
    </message>
    <message>
        <source>💡解读(%1)</source>
        <translation>💡Análise(%1)</translation>
    </message>
    <message>
        <source>💬AI对话(%1)</source>
        <translation>💬Chat IA(%1)</translation>
    </message>
    <message>
        <source>⚙ 设为默认操作</source>
        <translation>⚙ Definir como ação padrão</translation>
    </message>
    <message>
        <source>翻译(%1)</source>
        <translation>Traduzir(%1)</translation>
    </message>
    <message>
        <source>表格(%1)</source>
        <translation>Tabela(%1)</translation>
    </message>
    <message>
        <source>LaTeX(%1)</source>
        <translation>LaTeX(%1)</translation>
    </message>
    <message>
        <source>解读(%1)</source>
        <translation>Análise(%1)</translation>
    </message>
    <message>
        <source>AI对话(%1)</source>
        <translation>Chat IA(%1)</translation>
    </message>
    <message>
        <source>序号标注</source>
        <translation>Numeração</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Captura com rolagem</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Reconhecimento de texto</translation>
    </message>
    <message>
        <source>添加/取消水印</source>
        <translation>Adicionar/remover marca d&apos;água</translation>
    </message>
    <message>
        <source>选择其他功能</source>
        <translation>Escolher outra função</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ScrollingBorderWindow</name>
    <message>
        <source>滚轮扩展 ↕</source>
        <translation>Ampliar com a roda ↕</translation>
    </message>
    <message>
        <source>滚动区域</source>
        <translation>Região de rolagem</translation>
    </message>
</context>
<context>
    <name>ScrollingCapture</name>
    <message>
        <source>请手动滚动页面...</source>
        <translation>Role a página manualmente...</translation>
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
        <translation>Captura com rolagem em andamento...</translation>
    </message>
    <message>
        <source>停止滚动截图 (Enter)</source>
        <translation>Parar a captura com rolagem (Enter)</translation>
    </message>
    <message>
        <source>滚轮扩展区域 ↑↓微调 (Enter完成)</source>
        <translation>Roda para ampliar a região, ↑↓ ajustar (Enter para concluir)</translation>
    </message>
    <message>
        <source>完成截图 (Enter)</source>
        <translation>Concluir a captura (Enter)</translation>
    </message>
    <message>
        <source>已扩展 %1 px (Enter完成)</source>
        <translation>Ampliada %1 px (Enter para concluir)</translation>
    </message>
    <message>
        <source>请将鼠标移回滚动区域上以继续</source>
        <translation>Volte a colocar o ponteiro sobre a área de deslocamento para continuar</translation>
    </message>
    <message>
        <source>请将鼠标移到滚动区域上开始截图（Esc 取消）</source>
        <translation>Coloque o ponteiro sobre a área de deslocamento para começar (Esc cancela)</translation>
    </message>
</context>
<context>
    <name>ServiceConnectionTester</name>
    <message>
        <source>测试中...</source>
        <translation>Testando...</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>测试失败</source>
        <translation>Teste falhou</translation>
    </message>
    <message>
        <source>测试成功</source>
        <translation>Teste bem-sucedido</translation>
    </message>
    <message>
        <source>请先输入百度 API Key 和 Secret Key！</source>
        <translation>Digite primeiro a chave de API e a chave secreta do Baidu!</translation>
    </message>
    <message>
        <source>连接失败：
%1</source>
        <translation>Erro de conexão:
%1</translation>
    </message>
    <message>
        <source>百度 OCR API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Conexão com a API Baidu OCR bem-sucedida!
A configuração é válida e pode ser usada.</translation>
    </message>
    <message>
        <source>百度表格识别 API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Conexão com a API de reconhecimento de tabelas Baidu bem-sucedida!
A configuração é válida e pode ser usada.</translation>
    </message>
    <message>
        <source>百度 API 返回错误：
%1</source>
        <translation>A API do Baidu retornou um erro:
%1</translation>
    </message>
    <message>
        <source>无法解析 API 响应，请检查配置。</source>
        <translation>Não é possível interpretar a resposta da API; revise a configuração.</translation>
    </message>
    <message>
        <source>未找到对应的服务配置</source>
        <translation>Configuração do serviço não encontrada</translation>
    </message>
    <message>
        <source>请先填写 API Key</source>
        <translation>Preencha primeiro a chave de API</translation>
    </message>
    <message>
        <source>请先输入 API Key！</source>
        <translation>Digite primeiro a chave de API!</translation>
    </message>
    <message>
        <source>请先填写 Base URL</source>
        <translation>Preencha primeiro a Base URL</translation>
    </message>
    <message>
        <source>请先输入 Base URL！</source>
        <translation>Digite primeiro a Base URL!</translation>
    </message>
    <message>
        <source>连接超时，请检查网络和API配置。</source>
        <translation>Tempo de conexão esgotado; verifique a rede e a configuração da API.</translation>
    </message>
    <message>
        <source>网络错误: %1

请检查网络连接和API配置。</source>
        <translation>Erro de rede: %1

Verifique a conexão de rede e a configuração da API.</translation>
    </message>
    <message>
        <source>服务 &quot;%1&quot; 连接测试成功！

API Key: %2
Base URL: %3
Model: %4</source>
        <translation>Teste de conexão do serviço &quot;%1&quot; bem-sucedido!

API Key: %2
Base URL: %3
Model: %4</translation>
    </message>
    <message>
        <source>HTTP状态码: %1

请检查API配置是否正确。</source>
        <translation>Código de status HTTP: %1

Verifique se a configuração da API está correta.</translation>
    </message>
    <message>
        <source>API 返回错误：
%1</source>
        <translation>A API retornou um erro:
%1</translation>
    </message>
    <message>
        <source>「%1」连接成功！
配置有效，可以正常使用。</source>
        <translation>Conexão com &quot;%1&quot; bem-sucedida!
A configuração é válida e pode ser usada.</translation>
    </message>
</context>
<context>
    <name>SkarboAIService</name>
    <message>
        <source>图片过大，请裁剪或压缩后重试</source>
        <translation>Imagem grande demais; recorte ou comprima e tente novamente</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Solicitações demais, tente mais tarde</translation>
    </message>
    <message>
        <source>请使用 Skarbo 客户端访问</source>
        <translation>Use o cliente Skarbo para acessar</translation>
    </message>
    <message>
        <source>设备标识无效，请重启应用后重试</source>
        <translation>Identificador de dispositivo inválido; reinicie o aplicativo e tente novamente</translation>
    </message>
    <message>
        <source>服务繁忙，请稍后再试</source>
        <translation>Serviço ocupado, tente mais tarde</translation>
    </message>
    <message>
        <source>当前网络环境设备数过多，请稍后再试</source>
        <translation>Dispositivos demais nesta rede, tente mais tarde</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Cota gratuita de hoje esgotada; renova amanhã</translation>
    </message>
    <message>
        <source>设备未注册，正在自动注册...</source>
        <translation>Dispositivo não registrado, registrando automaticamente...</translation>
    </message>
    <message>
        <source>需要重新验证设备，正在自动验证...</source>
        <translation>É preciso verificar o dispositivo de novo, verificando automaticamente...</translation>
    </message>
    <message>
        <source>设备验证失败，请重启应用后重试</source>
        <translation>Falha ao verificar o dispositivo; reinicie o aplicativo e tente novamente</translation>
    </message>
    <message>
        <source>服务器错误: HTTP %1</source>
        <translation>Erro do servidor: HTTP %1</translation>
    </message>
    <message>
        <source>无法连接到 Skarbo AI 服务，请检查服务是否运行</source>
        <translation>Não é possível conectar ao serviço Skarbo AI; verifique se ele está em execução</translation>
    </message>
    <message>
        <source>找不到服务器地址</source>
        <translation>Endereço do servidor não encontrado</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>网络错误: %1</source>
        <translation>Erro de rede: %1</translation>
    </message>
    <message>
        <source>网络错误，设备验证将稍后重试</source>
        <translation>Erro de rede; o dispositivo será verificado de novo mais tarde</translation>
    </message>
    <message>
        <source>设备验证失败</source>
        <translation>Falha ao verificar o dispositivo</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Dados de captura inválidos, capture novamente</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Erro de reconhecimento</translation>
    </message>
    <message>
        <source>表格提取失败</source>
        <translation>Erro ao extrair a tabela</translation>
    </message>
    <message>
        <source>未能识别到表格，请确保图片中包含清晰的表格</source>
        <translation>Nenhuma tabela reconhecida; a imagem deve conter uma tabela nítida</translation>
    </message>
    <message>
        <source>未能识别到公式</source>
        <translation>Nenhuma fórmula reconhecida</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>请求失败: %1</source>
        <translation>Erro na solicitação: %1</translation>
    </message>
    <message>
        <source>AI 对话出错，请稍后重试</source>
        <translation>Erro no chat com IA, tente mais tarde</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>O servidor fechou a conexão, tente mais tarde</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Erro de conexão SSL; verifique o ambiente de rede</translation>
    </message>
    <message>
        <source>服务器返回的内容无法识别，请稍后重试</source>
        <translation>A resposta do servidor não pode ser lida; tente mais tarde</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>Não foi possível ler a resposta do servidor. Tente novamente mais tarde</translation>
    </message>
</context>
<context>
    <name>StickyNoteWindow</name>
    <message>
        <source>透明度 %1%</source>
        <translation>Opacidade %1%</translation>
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
        <translation>💾 Salvar</translation>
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
        <translation>↩️ Girar 90° à esquerda</translation>
    </message>
    <message>
        <source>↪️ 向右旋转 90°</source>
        <translation>↪️ Girar 90° à direita</translation>
    </message>
    <message>
        <source>🪞 镜像</source>
        <translation>🪞 Espelhar</translation>
    </message>
    <message>
        <source>👁 透明度</source>
        <translation>👁 Opacidade</translation>
    </message>
    <message>
        <source>100% (不透明)</source>
        <translation>100% (opaco)</translation>
    </message>
    <message>
        <source>💡 提示: Ctrl+滚轮 微调</source>
        <translation>💡 Dica: Ctrl+roda para ajuste fino</translation>
    </message>
    <message>
        <source>❌ 关闭</source>
        <translation>❌ Fechar</translation>
    </message>
</context>
<context>
    <name>StreamLineBuffer</name>
    <message>
        <source>回复中的一行超过 %1 MB，已停止接收</source>
        <translation>Uma linha da resposta excede %1 MB; recepção interrompida</translation>
    </message>
    <message>
        <source>回复超过 %1 MB，已停止接收</source>
        <translation>A resposta excede %1 MB; recepção interrompida</translation>
    </message>
</context>
<context>
    <name>StylePopover</name>
    <message>
        <source>红</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Amarelo</translation>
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
        <translation>Rosa-claro</translation>
    </message>
    <message>
        <source>深灰</source>
        <translation>Cinza-escuro</translation>
    </message>
    <message>
        <source>细</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>粗</source>
        <translation>Grosso</translation>
    </message>
    <message>
        <source>马赛克：刷子</source>
        <translation>Mosaico: pincel</translation>
    </message>
    <message>
        <source>马赛克：矩形区域</source>
        <translation>Mosaico: região retangular</translation>
    </message>
    <message>
        <source>自定义颜色...</source>
        <translation>Cor personalizada...</translation>
    </message>
    <message>
        <source>经典箭头</source>
        <translation>Seta clássica</translation>
    </message>
    <message>
        <source>锥形箭头</source>
        <translation>Seta cônica</translation>
    </message>
    <message>
        <source>带圆圈</source>
        <translation>Com círculo</translation>
    </message>
    <message>
        <source>不带圆圈</source>
        <translation>Sem círculo</translation>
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
        <translation>Mais transparente</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Escolher cor</translation>
    </message>
</context>
<context>
    <name>TableResultWindow</name>
    <message>
        <source>正在识别表格...</source>
        <translation>Reconhecendo tabela...</translation>
    </message>
    <message>
        <source>表格提取结果</source>
        <translation>Tabela extraída</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Mostrar imagem</translation>
    </message>
    <message>
        <source>复制到剪贴板（可完美粘贴到Excel，保留合并单元格）</source>
        <translation>Copiar para a área de transferência (cola perfeitamente no Excel, com células mescladas)</translation>
    </message>
    <message>
        <source>未能识别到表格内容，请确保图片中包含清晰的表格</source>
        <translation>Nenhuma tabela reconhecida; a imagem deve conter uma tabela nítida</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Erro ao copiar</translation>
    </message>
    <message>
        <source>没有可复制的表格数据</source>
        <translation>Não há dados de tabela para copiar</translation>
    </message>
    <message>
        <source>✓ 已复制!</source>
        <translation>✓ Copiado!</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Ocultar imagem</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Mostrar imagem</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Redefinir layout</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copiar seleção</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Copiar tudo</translation>
    </message>
    <message>
        <source>状态码</source>
        <translation>状态码</translation>
    </message>
    <message>
        <source>服务请求失败，请检查 URL 配置是否正确</source>
        <translation>Falha na solicitação ao serviço; verifique a URL configurada</translation>
    </message>
    <message>
        <source>认证失败，请检查 API Key、Secret Key 或 Token URL 配置</source>
        <translation>Falha na autenticação; verifique a chave de API, a chave secreta ou a Token URL</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>erro de rede</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络或 URL 配置</source>
        <translation>Falha na conexão de rede; verifique a rede ou a URL configurada</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接后重试</source>
        <translation>Tempo esgotado; verifique a conexão de rede e tente novamente</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>rede</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试</source>
        <translation>Falha na conexão de rede; verifique a rede e tente novamente</translation>
    </message>
    <message>
        <source>表格识别失败</source>
        <translation>Erro no reconhecimento de tabela</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
</context>
<context>
    <name>TranslationResultWindow</name>
    <message>
        <source>【识别内容】</source>
        <translation>【Conteúdo reconhecido】</translation>
    </message>
    <message>
        <source>【解读结果】</source>
        <translation>【Análise】</translation>
    </message>
    <message>
        <source>解读中</source>
        <translation>Analisando</translation>
    </message>
    <message>
        <source>%1... (%2字) | %3</source>
        <translation>%1... (%2 caracteres) | %3</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Tradução</translation>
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
        <translation>Livre</translation>
    </message>
    <message>
        <source>🔧 自定义服务</source>
        <translation>🔧 Serviço personalizado</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 Serviço de OCR local</translation>
    </message>
    <message>
        <source>【译文】</source>
        <translation>【Tradução】</translation>
    </message>
    <message>
        <source>%1 | %2</source>
        <translation>%1 | %2</translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Resultado da tradução</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Resultado da análise</translation>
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
        <translation>**Traduzindo...**</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Traduzindo...</translation>
    </message>
    <message>
        <source>无法翻译</source>
        <translation>Não é possível traduzir</translation>
    </message>
    <message>
        <source>原文为空，请先输入需要翻译的文本</source>
        <translation>O texto original está vazio; digite primeiro o texto que deseja traduzir</translation>
    </message>
    <message>
        <source>已复制!</source>
        <translation>Copiado!</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copiar seleção</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Copiar tudo</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>Imagem WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>无法保存图片</source>
        <translation>Não é possível salvar a imagem</translation>
    </message>
    <message>
        <source>【原文】</source>
        <translation>【Original】</translation>
    </message>
    <message>
        <source>重新翻译</source>
        <translation>Traduzir de novo</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>Copiar original</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Mostrar imagem</translation>
    </message>
    <message>
        <source>显示原文区域</source>
        <translation>Mostrar original</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copiar tradução</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Ocultar imagem</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Mostrar imagem</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Ocultar painel de texto</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Mostrar painel de texto</translation>
    </message>
    <message>
        <source>译 显示译文叠加</source>
        <translation>Tr Mostrar tradução sobreposta</translation>
    </message>
    <message>
        <source>💾 保存图片</source>
        <translation>💾 Salvar imagem</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Redefinir layout</translation>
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
        <translation>Dê em %1 uma explicação detalhada, estilo dicionário, da palavra **%2**.

**Formato: Markdown, com hierarquia clara e apresentação cuidadosa.**

---

## 📚 Significados

Liste os significados principais, do mais ao menos frequente:
- **Classe 1**: explicação
- **Classe 2**: explicação (se houver)

## 🔊 Pronúncia

Indique a transcrição fonética (se aplicável):
- britânica: /xxx/
- americana: /xxx/

## 📝 Exemplos

Dê 2 ou 3 frases de exemplo naturais, com tradução:

&gt; 1. Frase de exemplo  
&gt;    → tradução

&gt; 2. Frase de exemplo  
&gt;    → tradução

## 🔗 Combinações frequentes

Liste expressões ou combinações comuns:
- **Combinação 1** — breve explicação
- **Combinação 2** — breve explicação

## 📖 Sinônimos &amp; antônimos

| Sinônimos | Antônimos |
|--------|--------|
| word1  | word1  |
| word2  | word2  |

## 💡 Dicas de uso

Brevemente:
- **Registro**: formal/informal/oral/escrito
- **Atenção**: confusões frequentes ou usos especiais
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
        <translation>Analise o texto a seguir:

%1

**Formato: Markdown, começando com títulos de nível 2 (##), sem títulos de nível 1 (#).**

Responda neste formato:

## 📋 Resumo

Em uma ou duas frases, diga do que se trata e qual é a informação principal.

## 🔍 Pontos detalhados

Liste em frases curtas as descobertas ou detalhes importantes:
- **Ponto 1**: explicação
- **Ponto 2**: explicação

## 💡 Sugestões ou conclusão (se aplicável)

Dê brevemente sua opinião ou ações recomendadas.
</translation>
    </message>
    <message>
        <source>翻译文本不能为空</source>
        <translation>O texto a traduzir não pode estar vazio</translation>
    </message>
    <message>
        <source>没有可用的翻译服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>Nenhum serviço de tradução disponível; configure primeiro um serviço de IA no menu da bandeja</translation>
    </message>
    <message>
        <source>正在生成翻译请求...</source>
        <translation>Preparando a solicitação de tradução...</translation>
    </message>
    <message>
        <source>分析文本不能为空</source>
        <translation>O texto a analisar não pode estar vazio</translation>
    </message>
    <message>
        <source>没有可用的AI服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>Nenhum serviço de IA disponível; configure primeiro um serviço de IA no menu da bandeja</translation>
    </message>
    <message>
        <source>正在生成分析请求...</source>
        <translation>Preparando a solicitação de análise...</translation>
    </message>
    <message>
        <source>没有可用的翻译服务</source>
        <translation>Nenhum serviço de tradução disponível</translation>
    </message>
    <message>
        <source>正在使用 %1 翻译...</source>
        <translation>Traduzindo com %1...</translation>
    </message>
    <message>
        <source>没有可用的AI服务</source>
        <translation>Nenhum serviço de IA disponível</translation>
    </message>
    <message>
        <source>正在使用 %1 解读...</source>
        <translation>Analisando com %1...</translation>
    </message>
    <message>
        <source>API 错误: </source>
        <translation>Erro da API: </translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络连接</source>
        <translation>Conexão recusada; verifique a conexão de rede</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>O host remoto fechou a conexão</translation>
    </message>
    <message>
        <source>找不到主机，请检查 API 地址</source>
        <translation>Host não encontrado; verifique o endereço da API</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>API 认证失败，请检查 API Key 是否正确</source>
        <translation>Falha na autenticação da API; verifique a chave de API</translation>
    </message>
    <message>
        <source>解析翻译结果失败: </source>
        <translation>Erro ao interpretar o resultado da tradução: </translation>
    </message>
    <message>
        <source>翻译结果为空，请检查 API 配置</source>
        <translation>Resultado da tradução vazio; revise a configuração da API</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>A resposta não é um objeto JSON válido</translation>
    </message>
    <message>
        <source>响应中没有 choices 字段</source>
        <translation>A resposta não contém o campo choices</translation>
    </message>
    <message>
        <source>choices 数组为空</source>
        <translation>O array choices está vazio</translation>
    </message>
    <message>
        <source>choice 中没有 message 字段</source>
        <translation>choice não contém o campo message</translation>
    </message>
    <message>
        <source>API 访问被拒绝，请检查权限或配额</source>
        <translation>Acesso à API negado; verifique as permissões ou a cota</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Solicitações demais, tente mais tarde</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用，请稍后再试</source>
        <translation>Serviço de IA temporariamente indisponível, tente mais tarde</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络或 API 地址</source>
        <translation>Conexão recusada; verifique a rede ou o endereço da API</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>O servidor fechou a conexão, tente mais tarde</translation>
    </message>
    <message>
        <source>找不到服务器，请检查 API 地址</source>
        <translation>Servidor não encontrado; verifique o endereço da API</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接</source>
        <translation>Tempo esgotado; verifique a conexão de rede</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Erro de conexão SSL; verifique o ambiente de rede</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络</source>
        <translation>Erro de conexão de rede; verifique a rede</translation>
    </message>
    <message>
        <source>API 配额已用完，请检查账户余额</source>
        <translation>Cota da API esgotada; verifique o saldo da conta</translation>
    </message>
    <message>
        <source>API Key 无效，请检查配置</source>
        <translation>Chave de API inválida; revise a configuração</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>Não foi possível ler a resposta do servidor. Tente novamente mais tarde</translation>
    </message>
</context>
<context>
    <name>UnifiedSettingsDialog</name>
    <message>
        <source>设置中心</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>⚙️ 通用设置</source>
        <translation>⚙️ Geral</translation>
    </message>
    <message>
        <source>📸 截图设置</source>
        <translation>📸 Captura</translation>
    </message>
    <message>
        <source>🎥 录制设置</source>
        <translation>🎥 Gravação</translation>
    </message>
    <message>
        <source>⌨️ 快捷键设置</source>
        <translation>⌨️ Atalhos</translation>
    </message>
    <message>
        <source>💾 保存设置</source>
        <translation>💾 Salvamento</translation>
    </message>
    <message>
        <source>🤖 AI 服务配置</source>
        <translation>🤖 Serviços de IA</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>确定要恢复所有快捷键为默认设置吗？

这将重置所有自定义的快捷键组合。</source>
        <translation>Redefinir todos os atalhos para o padrão?

Todas as combinações personalizadas serão perdidas.</translation>
    </message>
    <message>
        <source>已恢复默认快捷键：

截图：F1
录制：F3（第一次按下选择录制区域，第二次开始录制）
暂停/恢复录制：F4
标注工具：Alt+I 线条、Alt+J 箭头、Alt+O 圆形、Alt+K 矩形，Alt+Esc 退出标注
文字识别：Ctrl+O，提取表格：Ctrl+E，翻译：Ctrl+T，智能解读：Ctrl+I</source>
        <translation>Atalhos padrão restaurados:

Captura: F1
Gravação: F3 (primeiro toque: escolher a região; segundo: iniciar)
Pausar/retomar gravação: F4
Anotação: Alt+I linha, Alt+J seta, Alt+O círculo, Alt+K retângulo, Alt+Esc sair
Reconhecimento de texto: Ctrl+O, extrair tabela: Ctrl+E, traduzir: Ctrl+T, análise inteligente: Ctrl+I</translation>
    </message>
</context>
<context>
    <name>UnopenedAddressBox</name>
    <message>
        <source>无法打开网页</source>
        <translation>Não foi possível abrir a página da web</translation>
    </message>
    <message>
        <source>没有找到可以打开网页的浏览器。请复制下面的地址，在浏览器中打开：</source>
        <translation>Nenhum navegador foi encontrado para abrir a página. Copie o endereço abaixo e abra-o em um navegador:</translation>
    </message>
    <message>
        <source>无法打开文件夹</source>
        <translation>Não foi possível abrir a pasta</translation>
    </message>
    <message>
        <source>没有找到可以打开文件夹的文件管理器。文件夹位于：</source>
        <translation>Nenhum gerenciador de arquivos foi encontrado para abrir a pasta. A pasta fica em:</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>方法 1 — 解除文件「网络标记」（最简单）</source>
        <translation>Método 1 — remover a &quot;marca da Internet&quot; do arquivo (o mais simples)</translation>
    </message>
    <message>
        <source>从网上下载的文件会被 Windows 标记为「来自 Internet」，
在限制严格的电脑上会被拦截。解除方法：
① 右键点击下载的 .zip 或 .7z 压缩包
② 选择「属性」→ 勾选底部「解除锁定」
③ 点击「确定」后再解压运行</source>
        <translation>O Windows marca os arquivos baixados como &quot;vindos da Internet&quot;
e os bloqueia em computadores com restrições. Para desbloqueá-los:
① clique direito no arquivo .zip ou .7z baixado
② &quot;Propriedades&quot; → marcar &quot;Desbloquear&quot; embaixo
③ clicar em &quot;OK&quot; e depois descompactar e executar</translation>
    </message>
    <message>
        <source>方法 2 — 使用安装版（推荐无管理员权限用户）</source>
        <translation>Método 2 — usar o instalador (recomendado sem permissões de administrador)</translation>
    </message>
    <message>
        <source>安装版（Setup.exe）会将程序安装到用户目录
(%LocalAppData%\Skarbo)，无需管理员权限，
安装后程序视为「已安装软件」，不会被策略拦截。</source>
        <translation>O instalador (Setup.exe) instala o programa na pasta do usuário
(%LocalAppData%\Skarbo), sem permissões de administrador;
o programa passa a ser &quot;software instalado&quot; e a diretiva não o bloqueia.</translation>
    </message>
    <message>
        <source>方法 3 — 联系 IT 管理员将 Skarbo 加入白名单</source>
        <translation>Método 3 — pedir ao administrador de TI que autorize o Skarbo</translation>
    </message>
    <message>
        <source>将以下信息发给 IT 管理员，请求将 Skarbo 加入运行白名单：</source>
        <translation>Envie estas informações ao administrador de TI para incluir o Skarbo na lista de permissões:</translation>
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
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>当前版本：%1</source>
        <translation>Versão atual: %1</translation>
    </message>
    <message>
        <source>更新内容：</source>
        <translation>Novidades:</translation>
    </message>
    <message>
        <source>下载源</source>
        <translation>Origem do download</translation>
    </message>
    <message>
        <source>Gitee（国内推荐）</source>
        <translation>Gitee (recomendado na China)</translation>
    </message>
    <message>
        <source>便携版</source>
        <translation>Versão portátil</translation>
    </message>
    <message>
        <source>安装版</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>🔗 查看发布页面</source>
        <translation>🔗 Ver a página da versão</translation>
    </message>
    <message>
        <source>⚠️  下载后 Windows 提示「无权限」或被安全软件拦截？</source>
        <translation>⚠️  Após o download, o Windows diz &quot;sem permissão&quot; ou um antivírus bloqueia?</translation>
    </message>
    <message>
        <source>稍后再说</source>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>VideoTimelineWidget</name>
    <message>
        <source>删除 %1s~%2s</source>
        <translation>Excluir %1s~%2s</translation>
    </message>
    <message>
        <source>⏳ 加载波形中...</source>
        <translation>⏳ Carregando forma de onda...</translation>
    </message>
    <message>
        <source>🔇 无音频</source>
        <translation>🔇 Sem áudio</translation>
    </message>
</context>
<context>
    <name>VideoTrimDialog</name>
    <message>
        <source>编辑音视频</source>
        <translation>Editar áudio e vídeo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>无法启动 FFmpeg</source>
        <translation>Não é possível iniciar o FFmpeg</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存压缩视频</source>
        <translation>Salvar vídeo comprimido</translation>
    </message>
    <message>
        <source>视频文件</source>
        <translation>Arquivos de vídeo</translation>
    </message>
    <message>
        <source>正在初始化压缩...</source>
        <translation>Preparando a compressão...</translation>
    </message>
    <message>
        <source>压缩视频</source>
        <translation>Comprimir vídeo</translation>
    </message>
    <message>
        <source>正在压缩视频... %1%
已处理: %2 / %3</source>
        <translation>Comprimindo vídeo... %1%
Processado: %2 / %3</translation>
    </message>
    <message>
        <source>压缩失败</source>
        <translation>Erro de compressão</translation>
    </message>
    <message>
        <source>✅ 视频压缩完成！

原始大小: %1 MB
压缩后: %2 MB
压缩率: %3%</source>
        <translation>✅ Vídeo comprimido!

Tamanho original: %1 MB
Comprimido: %2 MB
Taxa de compressão: %3%</translation>
    </message>
    <message>
        <source>💡 提示：GIF 文件较大，建议降低帧率和分辨率。推荐用于短视频（&lt;10秒）。</source>
        <translation>💡 Dica: GIFs ocupam muito espaço; reduza o FPS e a resolução. Recomendado para clipes curtos (&lt;10 s).</translation>
    </message>
    <message>
        <source>💡 提示：MP4 格式兼容性最好，适合在各种设备和平台播放。</source>
        <translation>💡 Dica: MP4 é o formato mais compatível; reproduz em quase todos os dispositivos e plataformas.</translation>
    </message>
    <message>
        <source>💡 提示：AVI 格式文件较大，但保持无损质量，适合后期编辑。</source>
        <translation>💡 Dica: AVI gera arquivos grandes, mas sem perdas, adequados para edição posterior.</translation>
    </message>
    <message>
        <source>💡 提示：MOV 格式是 Apple 的 QuickTime 格式，适合在 Mac 系统使用。</source>
        <translation>💡 Dica: MOV é o formato QuickTime da Apple, adequado para Mac.</translation>
    </message>
    <message>
        <source>💡 提示：WebM 格式专为网页优化，文件小，适合在线播放。</source>
        <translation>💡 Dica: WebM é otimizado para a web; arquivos pequenos, ideal para reprodução online.</translation>
    </message>
    <message>
        <source>💡 提示：MP3 是最通用的音频格式，兼容几乎所有设备和播放器。</source>
        <translation>💡 Dica: MP3 é o formato de áudio mais universal; compatível com quase todos os dispositivos.</translation>
    </message>
    <message>
        <source>💡 提示：WAV 是无损格式，音质完美但文件较大，适合专业编辑。</source>
        <translation>💡 Dica: WAV é sem perdas, qualidade perfeita, mas arquivos grandes; para edição profissional.</translation>
    </message>
    <message>
        <source>💡 提示：FLAC 是无损压缩格式，音质完美，文件比 WAV 小约 50%。</source>
        <translation>💡 Dica: FLAC é compressão sem perdas, qualidade perfeita e 50% menor que WAV.</translation>
    </message>
    <message>
        <source>💡 提示：AAC 音质优于 MP3，是 Apple 设备的默认格式。</source>
        <translation>💡 Dica: AAC soa melhor que MP3 e é o formato padrão dos dispositivos Apple.</translation>
    </message>
    <message>
        <source>💡 提示：OGG 是开源格式，常用于游戏和网页音频。</source>
        <translation>💡 Dica: OGG é um formato aberto, comum em jogos e áudio na web.</translation>
    </message>
    <message>
        <source>正在转换为 %1 格式...</source>
        <translation>Convertendo para o formato %1...</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Conversão de formato</translation>
    </message>
    <message>
        <source>正在生成 GIF 调色板...</source>
        <translation>Gerando paleta do GIF...</translation>
    </message>
    <message>
        <source>生成调色板失败！</source>
        <translation>Erro ao gerar a paleta!</translation>
    </message>
    <message>
        <source>正在生成 GIF 动图...</source>
        <translation>Gerando animação GIF...</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Erro de conversão</translation>
    </message>
    <message>
        <source>格式转换失败！

可能原因：
1. FFmpeg 不支持该格式
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>Erro na conversão de formato!

Causas possíveis:
1. o FFmpeg não suporta o formato
2. arquivo danificado
3. espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>🎉 %1 转换完成！</source>
        <translation>🎉 Conversão para %1 concluída!</translation>
    </message>
    <message>
        <source>文件已保存到：
%1

文件大小：%2 MB</source>
        <translation>Arquivo salvo em:
%1

Tamanho do arquivo: %2 MB</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>未检测到麦克风设备</source>
        <translation>Nenhum microfone detectado</translation>
    </message>
    <message>
        <source>状态: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</source>
        <translation>Estado: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</translation>
    </message>
    <message>
        <source>配音失败</source>
        <translation>Erro de dublagem</translation>
    </message>
    <message>
        <source>未检测到麦克风设备！</source>
        <translation>Nenhum microfone detectado!</translation>
    </message>
    <message>
        <source>麦克风设备不可用！</source>
        <translation>Microfone indisponível!</translation>
    </message>
    <message>
        <source>请选择麦克风设备！</source>
        <translation>Escolha um microfone!</translation>
    </message>
    <message>
        <source>无法启动麦克风录制进程（FFmpeg pulse）。
请检查设备名称是否可被 FFmpeg 识别。</source>
        <translation>Não é possível iniciar a gravação do microfone (FFmpeg pulse).
Verifique se o FFmpeg reconhece o nome do dispositivo.</translation>
    </message>
    <message>
        <source>录制中...</source>
        <translation>Gravando...</translation>
    </message>
    <message>
        <source>合成中...</source>
        <translation>Mixando...</translation>
    </message>
    <message>
        <source>录音文件未生成！</source>
        <translation>O arquivo de áudio não foi gerado!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>保存配音视频</source>
        <translation>Salvar vídeo dublado</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>正在合成音频与视频...</source>
        <translation>Combinando áudio e vídeo...</translation>
    </message>
    <message>
        <source>合成配音</source>
        <translation>Combinar dublagem</translation>
    </message>
    <message>
        <source>合成失败</source>
        <translation>Erro ao combinar</translation>
    </message>
    <message>
        <source>音频合成失败！
退出码: %1

错误信息:
%2</source>
        <translation>Erro ao combinar o áudio!
Código de saída: %1

Mensagem de erro:
%2</translation>
    </message>
    <message>
        <source>配音完成 ✓</source>
        <translation>Dublagem concluída ✓</translation>
    </message>
    <message>
        <source>配音完成</source>
        <translation>Dublagem concluída</translation>
    </message>
    <message>
        <source>配音视频已成功保存！</source>
        <translation>Vídeo dublado salvo!</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ Cortar</translation>
    </message>
    <message>
        <source>🗜️ 压缩</source>
        <translation>🗜️ Comprimir</translation>
    </message>
    <message>
        <source>⚡ 变速</source>
        <translation>⚡ Velocidade</translation>
    </message>
    <message>
        <source>🔄 格式转换</source>
        <translation>🔄 Converter</translation>
    </message>
    <message>
        <source>🎙️ 配音</source>
        <translation>🎙️ Dublar</translation>
    </message>
    <message>
        <source>🔪 音频切分</source>
        <translation>🔪 Dividir áudio</translation>
    </message>
    <message>
        <source> 裁剪...</source>
        <translation> Cortar...</translation>
    </message>
    <message>
        <source>🎬

移动鼠标到时间轴查看视频帧 </source>
        <translation>🎬

Passe o mouse sobre a linha do tempo para ver os quadros </translation>
    </message>
    <message>
        <source>播放器错误</source>
        <translation>Erro do player</translation>
    </message>
    <message>
        <source>播放器错误: %1
%2</source>
        <translation>Erro do player: %1
%2</translation>
    </message>
    <message>
        <source>当前时间: 00:00.0</source>
        <translation>Tempo atual: 00:00.0</translation>
    </message>
    <message>
        <source>✂️ 删除中间段</source>
        <translation>✂️ Excluir trecho</translation>
    </message>
    <message>
        <source>➕ 添加</source>
        <translation>➕ Adicionar</translation>
    </message>
    <message>
        <source>➖ 移除</source>
        <translation>➖ Remover</translation>
    </message>
    <message>
        <source>🗑️ 清空</source>
        <translation>🗑️ Limpar</translation>
    </message>
    <message>
        <source> 播放选区</source>
        <translation> Tocar</translation>
    </message>
    <message>
        <source> 导出裁剪视频</source>
        <translation> Exportar vídeo</translation>
    </message>
    <message>
        <source>压缩设置</source>
        <translation>Compressão</translation>
    </message>
    <message>
        <source>高质量 (CRF 23, 体积约压缩30%)</source>
        <translation>Alta qualidade (CRF 23, cerca de 30% menor)</translation>
    </message>
    <message>
        <source>均衡质量 (CRF 28, 体积约压缩50%)</source>
        <translation>Qualidade equilibrada (CRF 28, cerca de 50% menor)</translation>
    </message>
    <message>
        <source>高压缩 (CRF 32, 体积约压缩70%)</source>
        <translation>Alta compressão (CRF 32, cerca de 70% menor)</translation>
    </message>
    <message>
        <source>压缩质量:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>保持原分辨率</source>
        <translation>Resolução original</translation>
    </message>
    <message>
        <source>输出分辨率:</source>
        <translation>Resolução de saída:</translation>
    </message>
    <message>
        <source>MP4 (推荐)</source>
        <translation>MP4 (recomendado)</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Formato de saída:</translation>
    </message>
    <message>
        <source> 导出压缩视频</source>
        <translation> Exportar vídeo</translation>
    </message>
    <message>
        <source>变速设置</source>
        <translation>Velocidade</translation>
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
        <translation>⚡ ×3,0 (muito rápido)</translation>
    </message>
    <message>
        <source>播放速度:</source>
        <translation>Velocidade de reprodução:</translation>
    </message>
    <message>
        <source>💡 提示：
• 0.5倍速：视频/GIF时长变为原来的2倍（慢动作）
• 2.0倍速：视频/GIF时长变为原来的0.5倍（快进）
• 3.0倍速：视频/GIF时长变为原来的1/3（极速快进）
• 视频音频音调会保持不变
• 支持 MP4/AVI/MOV/GIF 等格式</source>
        <translation>💡 Dica:
• ×0,5: o vídeo/GIF dura o dobro (câmera lenta)
• ×2,0: o vídeo/GIF dura a metade (avanço rápido)
• ×3,0: o vídeo/GIF dura um terço (muito rápido)
• o tom do áudio é mantido
• suporta MP4/AVI/MOV/GIF etc.</translation>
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
        <translation>🎞️ AVI (sem perdas)</translation>
    </message>
    <message>
        <source>🎬 MOV (QuickTime)</source>
        <translation>🎬 MOV (QuickTime)</translation>
    </message>
    <message>
        <source>🎨 GIF 动图</source>
        <translation>🎨 Animação GIF</translation>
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
        <translation>🎼 WAV (sem perdas)</translation>
    </message>
    <message>
        <source>🎧 FLAC (无损压缩)</source>
        <translation>🎧 FLAC (compressão sem perdas)</translation>
    </message>
    <message>
        <source>🔊 AAC (高质量)</source>
        <translation>🔊 AAC (alta qualidade)</translation>
    </message>
    <message>
        <source>🎶 OGG (开源)</source>
        <translation>🎶 OGG (aberto)</translation>
    </message>
    <message>
        <source>转换为:</source>
        <translation>Converter para:</translation>
    </message>
    <message>
        <source>🎨 GIF 设置</source>
        <translation>🎨 Configurações de GIF</translation>
    </message>
    <message>
        <source>10 FPS (小文件)</source>
        <translation>10 FPS (arquivo pequeno)</translation>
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
        <translation>30 FPS (alta qualidade)</translation>
    </message>
    <message>
        <source>帧率:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>💡 提示：转换为 MP4 格式兼容性最好，GIF 适合制作动图分享。</source>
        <translation>💡 Dica: MP4 é o mais compatível; GIF serve para compartilhar animações.</translation>
    </message>
    <message>
        <source> 导出转换文件</source>
        <translation> Exportar</translation>
    </message>
    <message>
        <source>✂️ 切分设置</source>
        <translation>✂️ Divisão do áudio</translation>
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
        <translation>Duração de cada trecho:</translation>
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
        <translation>💡 Dica:
• o áudio é dividido em arquivos de duração fixa
• o último trecho pode ser mais curto
• os arquivos são salvos em uma subpasta da pasta original
• suporta MP3/WAV/FLAC/AAC/OGG/M4A etc.</translation>
    </message>
    <message>
        <source> 开始切分</source>
        <translation> Dividir</translation>
    </message>
    <message>
        <source>📹 视频预览</source>
        <translation>📹 Pré-visualização do vídeo</translation>
    </message>
    <message>
        <source>⚙️ 配音设置</source>
        <translation>⚙️ Configurações de dublagem</translation>
    </message>
    <message>
        <source>🎤 录音设备:</source>
        <translation>🎤 Mic:</translation>
    </message>
    <message>
        <source>🔊 监控:</source>
        <translation>🔊 Retorno:</translation>
    </message>
    <message>
        <source>⚙️ 模式:</source>
        <translation>⚙️ Modo:</translation>
    </message>
    <message>
        <source>替换原声</source>
        <translation>Substituir som</translation>
    </message>
    <message>
        <source>只保留新录音，删除视频原有声音</source>
        <translation>Manter só a nova gravação e remover o som original</translation>
    </message>
    <message>
        <source>混合原声</source>
        <translation>Mixar com o original</translation>
    </message>
    <message>
        <source>保留原声 + 新录音混合</source>
        <translation>Som original + nova gravação mixados</translation>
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
        <translation>Gravação</translation>
    </message>
    <message>
        <source>🔇 选项:</source>
        <translation>🔇 Opções:</translation>
    </message>
    <message>
        <source>配音时静音播放（防回音）</source>
        <translation>Reproduzir sem som ao dublar (evita eco)</translation>
    </message>
    <message>
        <source>勾选后配音时视频静音播放，避免麦克风录到扬声器声音导致回音</source>
        <translation>O vídeo é reproduzido sem som ao dublar para que o microfone não capte os alto-falantes e não haja eco</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; 就绪</source>
        <translation>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; Pronto</translation>
    </message>
    <message>
        <source> 停止</source>
        <translation> Parar</translation>
    </message>
    <message>
        <source> 开始配音</source>
        <translation> Dublar</translation>
    </message>
    <message>
        <source>视频从头播放，同时录制麦克风
播放结束自动合成，或点击[停止]提前结束</source>
        <translation>O vídeo é reproduzido do início enquanto o microfone grava
Ao terminar, é combinado automaticamente, ou clique em [Parar] para encerrar antes</translation>
    </message>
    <message>
        <source>输出文件不能是正在编辑的源文件，请另选文件名。</source>
        <translation>O arquivo de saída não pode ser o arquivo de origem em edição; escolha outro nome.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>所选范围太短，至少 0.5 秒</source>
        <translation>Intervalo curto demais; mínimo 0,5 segundo</translation>
    </message>
    <message>
        <source> 停止播放</source>
        <translation> Parar</translation>
    </message>
    <message>
        <source>✂️ 编辑视频</source>
        <translation>✂️ Editar vídeo</translation>
    </message>
    <message>
        <source>提取失败</source>
        <translation>Erro de extração</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Erro ao carregar</translation>
    </message>
    <message>
        <source>未生成</source>
        <translation>Não gerado</translation>
    </message>
    <message>
        <source>当前是正常速度（1.0倍速），无需变速处理</source>
        <translation>Velocidade normal (×1,0); não é preciso mudar</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>保存变速GIF</source>
        <translation>Salvar GIF com velocidade alterada</translation>
    </message>
    <message>
        <source>GIF动图</source>
        <translation>Animação GIF</translation>
    </message>
    <message>
        <source>保存变速视频</source>
        <translation>Salvar vídeo com velocidade alterada</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2...</source>
        <translation>Processando %2 na velocidade ×%1...</translation>
    </message>
    <message>
        <source>变速处理</source>
        <translation>Mudança de velocidade</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2... %3%
已处理: %4 / %5</source>
        <translation>Processando %2 na velocidade ×%1... %3%
Processado: %4 / %5</translation>
    </message>
    <message>
        <source>变速处理失败</source>
        <translation>Erro ao mudar a velocidade</translation>
    </message>
    <message>
        <source>✅ %1变速完成！

原始时长: %2
新时长: %3
播放速度: %4倍
文件大小: %5 MB</source>
        <translation>✅ Mudança de velocidade concluída (%1)!

Duração original: %2
Nova duração: %3
Velocidade de reprodução: ×%4
Tamanho do arquivo: %5 MB</translation>
    </message>
    <message>
        <source>⚠️ 无法计算：请先加载音频文件</source>
        <translation>⚠️ Não é possível calcular: carregue primeiro um arquivo de áudio</translation>
    </message>
    <message>
        <source>📊 预览信息：
• 音频总时长：%1
• 每段时长：%2 秒
• 将生成：%3 个文件
• 文件名：%4_001.%5 ~ %4_%6.%5
• 最后片段：%7 秒</source>
        <translation>📊 Pré-visualização:
• duração total do áudio: %1
• duração de cada trecho: %2 s
• serão gerados: %3 arquivos
• nomes: %4_001.%5 ~ %4_%6.%5
• último trecho: %7 s</translation>
    </message>
    <message>
        <source>无法获取音频时长，请检查文件是否有效！</source>
        <translation>Não é possível obter a duração do áudio; verifique se o arquivo é válido!</translation>
    </message>
    <message>
        <source>正在切分音频...
将生成 %1 个文件</source>
        <translation>Dividindo o áudio...
Serão gerados %1 arquivos</translation>
    </message>
    <message>
        <source>音频切分</source>
        <translation>Divisão de áudio</translation>
    </message>
    <message>
        <source>切分失败</source>
        <translation>Erro ao dividir</translation>
    </message>
    <message>
        <source>音频切分失败！

可能原因：
1. 音频格式不支持
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>Erro ao dividir o áudio!

Causas possíveis:
1. formato de áudio não suportado
2. arquivo danificado
3. espaço em disco insuficiente</translation>
    </message>
    <message>
        <source>切分完成</source>
        <translation>Divisão concluída</translation>
    </message>
    <message>
        <source>🎉 音频切分完成！</source>
        <translation>🎉 Divisão de áudio concluída!</translation>
    </message>
    <message>
        <source>已生成 %1 个文件
保存位置：%2</source>
        <translation>Foram gerados %1 arquivos
Local: %2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>裁剪后的视频太短（至少需要0.5秒）</source>
        <translation>O vídeo cortado é curto demais (mínimo 0,5 segundo)</translation>
    </message>
    <message>
        <source>保存为...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>保存超时</source>
        <translation>Tempo de salvamento esgotado</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>删除段覆盖了整个视频！没有内容可以保留。</source>
        <translation>Os trechos excluídos cobrem o vídeo inteiro! Não sobra nada para manter.</translation>
    </message>
    <message>
        <source>保留的视频太短（至少需要0.5秒）</source>
        <translation>O vídeo restante é curto demais (mínimo 0,5 segundo)</translation>
    </message>
    <message>
        <source>正在裁剪视频... %1%</source>
        <translation>Cortando o vídeo... %1%</translation>
    </message>
    <message>
        <source>正在提取视频片段...</source>
        <translation>Extraindo trechos de vídeo...</translation>
    </message>
    <message>
        <source>正在提取片段 %1/%2...</source>
        <translation>Extraindo trecho %1/%2...</translation>
    </message>
    <message>
        <source>提取片段 %1 失败</source>
        <translation>Erro ao extrair o trecho %1</translation>
    </message>
    <message>
        <source>正在合并片段...</source>
        <translation>Juntando trechos...</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>Não é possível criar um arquivo temporário</translation>
    </message>
    <message>
        <source>合并视频失败</source>
        <translation>Erro ao juntar o vídeo</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Salvamento concluído</translation>
    </message>
    <message>
        <source>✅ 已保存裁剪</source>
        <translation>✅ Corte salvo</translation>
    </message>
    <message>
        <source>无效范围</source>
        <translation>Intervalo inválido</translation>
    </message>
    <message>
        <source>开始时间必须小于结束时间！
请在时间轴上选择要删除的片段。</source>
        <translation>O início deve ser anterior ao fim!
Escolha na linha do tempo o trecho que deseja excluir.</translation>
    </message>
    <message>
        <source>范围太小</source>
        <translation>Intervalo pequeno demais</translation>
    </message>
    <message>
        <source>删除片段至少需要 0.1 秒！</source>
        <translation>O trecho excluído deve durar pelo menos 0,1 segundo!</translation>
    </message>
    <message>
        <source>范围重叠</source>
        <translation>Intervalos sobrepostos</translation>
    </message>
    <message>
        <source>新的删除片段与已有片段重叠！
请选择不重叠的时间范围。</source>
        <translation>O novo trecho se sobrepõe a um existente!
Escolha um intervalo que não se sobreponha.</translation>
    </message>
    <message>
        <source>删除 %1 - %2 (时长: %3)</source>
        <translation>Excluir %1 - %2 (duração: %3)</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Confirmar limpeza</translation>
    </message>
    <message>
        <source>确定要清空所有删除片段吗？</source>
        <translation>Limpar todos os trechos a excluir?</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Erro na pré-visualização</translation>
    </message>
    <message>
        <source>无法生成该段预览片段</source>
        <translation>Não é possível gerar a pré-visualização deste trecho</translation>
    </message>
    <message>
        <source>当前时间: </source>
        <translation>Tempo atual: </translation>
    </message>
</context>
</TS>
