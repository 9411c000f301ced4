<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AIDialogWindow</name>
    <message>
        <source>AI 对话</source>
        <translation>Conversation IA</translation>
    </message>
    <message>
        <source>🤖 选择AI模型:</source>
        <translation>🤖 Modèle d’IA :</translation>
    </message>
    <message>
        <source>选择要使用的AI模型</source>
        <translation>Choisir le modèle d’IA à utiliser</translation>
    </message>
    <message>
        <source>🗑️ 新对话</source>
        <translation>🗑️ Nouvelle conversation</translation>
    </message>
    <message>
        <source>清除对话历史，开始新的对话</source>
        <translation>Effacer l’historique et commencer une nouvelle conversation</translation>
    </message>
    <message>
        <source>截图后，输入问题开始对话...</source>
        <translation>Après une capture, saisissez une question pour commencer...</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>📋 模板:</source>
        <translation>📋 Modèle :</translation>
    </message>
    <message>
        <source>请输入您的问题...
Enter 发送，Shift+Enter 换行</source>
        <translation>Saisissez votre question...
Entrée pour envoyer, Maj+Entrée pour un saut de ligne</translation>
    </message>
    <message>
        <source>📤 发送</source>
        <translation>📤 Envoyer</translation>
    </message>
    <message>
        <source>⏹ 停止</source>
        <translation>⏹ Arrêter</translation>
    </message>
    <message>
        <source>🔄 清空</source>
        <translation>🔄 Vider</translation>
    </message>
    <message>
        <source>💡 深度思考</source>
        <translation>💡 Réflexion approfondie</translation>
    </message>
    <message>
        <source>开启后AI会先进行推理思考再回答，适合复杂问题（会消耗更多时间和Token）</source>
        <translation>L’IA raisonne avant de répondre ; utile pour les questions complexes (plus de temps et de jetons)</translation>
    </message>
    <message>
        <source>Skarbo AI - 视觉模型</source>
        <translation>Skarbo AI - modèle de vision</translation>
    </message>
    <message>
        <source>Skarbo AI（支持图片识别）</source>
        <translation>Skarbo AI (reconnaît les images)</translation>
    </message>
    <message>
        <source>Skarbo AI - 语言模型</source>
        <translation>Skarbo AI - modèle de langage</translation>
    </message>
    <message>
        <source>Skarbo AI（仅文本，自动识别文字）</source>
        <translation>Skarbo AI (texte seul, reconnaissance automatique du texte)</translation>
    </message>
    <message>
        <source>⚠️ 请配置支持图片识别的AI模型</source>
        <translation>⚠️ Configurez un modèle d’IA qui reconnaît les images</translation>
    </message>
    <message>
        <source>📷 当前截图：</source>
        <translation>📷 Capture actuelle :</translation>
    </message>
    <message>
        <source>输入问题后发送，开始与 AI 对话</source>
        <translation>Saisissez une question et envoyez-la pour discuter avec l’IA</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请输入问题！</source>
        <translation>Saisissez une question !</translation>
    </message>
    <message>
        <source>正在处理中，请稍候...</source>
        <translation>Traitement en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>对话已被其他 AI 请求中断，请重新发送</source>
        <translation>La conversation a été interrompue par une autre requête d’IA ; renvoyez votre message</translation>
    </message>
    <message>
        <source>⏹ 已停止生成（内容未保存到对话历史）</source>
        <translation>⏹ Génération arrêtée (contenu non ajouté à l’historique)</translation>
    </message>
    <message>
        <source>没有内容可复制</source>
        <translation>Rien à copier</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copier la sélection</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Tout copier</translation>
    </message>
    <message>
        <source>请求速率超限</source>
        <translation>Limite de requêtes dépassée</translation>
    </message>
    <message>
        <source>请稍后再试</source>
        <translation>Réessayez plus tard</translation>
    </message>
    <message>
        <source>API 配额已用完</source>
        <translation>Quota de l’API épuisé</translation>
    </message>
    <message>
        <source>请检查账户余额或升级套餐</source>
        <translation>Vérifiez le solde du compte ou changez d’offre</translation>
    </message>
    <message>
        <source>API Key 无效</source>
        <translation>Clé API non valide</translation>
    </message>
    <message>
        <source>请检查 API Key 是否正确</source>
        <translation>Vérifiez que la clé API est correcte</translation>
    </message>
    <message>
        <source>API 认证失败</source>
        <translation>Échec de l’authentification API</translation>
    </message>
    <message>
        <source>API 返回了错误</source>
        <translation>L’API a renvoyé une erreur</translation>
    </message>
    <message>
        <source>请检查配置或稍后再试</source>
        <translation>Vérifiez la configuration ou réessayez plus tard</translation>
    </message>
    <message>
        <source>API 访问被拒绝</source>
        <translation>Accès à l’API refusé</translation>
    </message>
    <message>
        <source>请检查 API Key 权限或账户配额</source>
        <translation>Vérifiez les droits de la clé API ou le quota du compte</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Trop de requêtes</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用</source>
        <translation>Service d’IA temporairement indisponible</translation>
    </message>
    <message>
        <source>服务器出现问题，请稍后再试</source>
        <translation>Problème sur le serveur, réessayez plus tard</translation>
    </message>
    <message>
        <source>连接被拒绝</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>请检查网络或 API 地址是否正确</source>
        <translation>Vérifiez le réseau ou l’adresse de l’API</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>Le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>找不到服务器</source>
        <translation>Serveur introuvable</translation>
    </message>
    <message>
        <source>请检查 Base URL 是否正确</source>
        <translation>Vérifiez que la Base URL est correcte</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Délai de requête dépassé</translation>
    </message>
    <message>
        <source>请检查网络连接</source>
        <translation>Vérifiez la connexion réseau</translation>
    </message>
    <message>
        <source>SSL 连接失败</source>
        <translation>Échec de la connexion SSL</translation>
    </message>
    <message>
        <source>请检查网络环境或证书</source>
        <translation>Vérifiez le réseau ou les certificats</translation>
    </message>
    <message>
        <source>服务器返回错误 (HTTP %1)</source>
        <translation>Erreur du serveur (HTTP %1)</translation>
    </message>
    <message>
        <source>网络连接失败</source>
        <translation>Échec de la connexion réseau</translation>
    </message>
    <message>
        <source>AI 没有返回内容</source>
        <translation>L’IA n’a rien renvoyé</translation>
    </message>
    <message>
        <source>请检查模型配置或稍后再试</source>
        <translation>Vérifiez la configuration du modèle ou réessayez plus tard</translation>
    </message>
    <message>
        <source>选择常用提示词模板...</source>
        <translation>Choisir un modèle de requête...</translation>
    </message>
    <message>
        <source>请先输入内容再保存为模板</source>
        <translation>Saisissez d’abord un texte à enregistrer comme modèle</translation>
    </message>
    <message>
        <source>暂无已保存的模板</source>
        <translation>Aucun modèle enregistré</translation>
    </message>
    <message>
        <source>管理提示词模板</source>
        <translation>Gérer les modèles de requête</translation>
    </message>
    <message>
        <source>📋 共有 %1 个模板（勾选要删除的项）：</source>
        <translation>📋 %1 modèles (cochez ceux à supprimer) :</translation>
    </message>
    <message>
        <source>✓ 全选</source>
        <translation>✓ Tout</translation>
    </message>
    <message>
        <source>⇄ 反选</source>
        <translation>⇄ Inverser</translation>
    </message>
    <message>
        <source>🗑️ 删除选中</source>
        <translation>🗑️ Supprimer la sélection</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>请先勾选要删除的模板</source>
        <translation>Cochez d’abord les modèles à supprimer</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>确定要删除 %1 个模板吗？</source>
        <translation>Supprimer %1 modèles ?</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>Impossible de lire la réponse du serveur</translation>
    </message>
    <message>
        <source>请检查 Base URL 或稍后再试</source>
        <translation>Vérifiez la Base URL ou réessayez plus tard</translation>
    </message>
</context>
<context>
    <name>AIServiceRefusal</name>
    <message>
        <source>翻译功能需要 AI 服务。</source>
        <translation>La traduction nécessite un service d’IA.</translation>
    </message>
    <message>
        <source>智能解读功能需要 AI 服务。</source>
        <translation>L’analyse intelligente nécessite un service d’IA.</translation>
    </message>
    <message>
        <source>表格识别功能需要 AI 服务。</source>
        <translation>La reconnaissance de tableaux nécessite un service d’IA.</translation>
    </message>
    <message>
        <source>AI 对话功能需要支持图片识别的 AI 服务。</source>
        <translation>La conversation IA nécessite un service d’IA capable de lire les images.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能需要 Skarbo AI 服务，此版本没有配置该服务的地址，无法使用。</source>
        <translation>La reconnaissance de formules LaTeX nécessite le service Skarbo AI, dont cette version n’a pas d’adresse configurée : elle ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>LaTeX公式识别功能仅支持 Skarbo AI 服务。</source>
        <translation>La reconnaissance de formules LaTeX ne fonctionne qu’avec le service Skarbo AI.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>Dans « Configuration des services d’IA », cochez « Skarbo AI », ou cochez « Service d’IA personnalisé » et ajoutez votre propre service de modèle de langage (une Base URL compatible OpenAI et une clé API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加您自己的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>Dans « Configuration des services d’IA », cochez « Service d’IA personnalisé » et ajoutez votre propre service de modèle de langage (une Base URL compatible OpenAI et une clé API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>Dans « Configuration des services d’IA », cochez « Skarbo AI », ou cochez « Service d’IA personnalisé » et ajoutez un service de modèle de langage capable de lire les images (une Base URL compatible OpenAI et une clé API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，添加支持图片识别的大模型服务（OpenAI 兼容的 Base URL 和 API Key）。</source>
        <translation>Dans « Configuration des services d’IA », cochez « Service d’IA personnalisé » et ajoutez un service de modèle de langage capable de lire les images (une Base URL compatible OpenAI et une clé API).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」，或勾选「自定义 AI 服务」并启用百度表格识别（填写 API Key 和 Secret Key）。</source>
        <translation>Dans « Configuration des services d’IA », cochez « Skarbo AI », ou cochez « Service d’IA personnalisé » et activez la reconnaissance de tableaux Baidu (avec sa clé API et sa clé secrète).</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「自定义 AI 服务」，启用百度表格识别并填写 API Key 和 Secret Key。</source>
        <translation>Dans « Configuration des services d’IA », cochez « Service d’IA personnalisé », activez la reconnaissance de tableaux Baidu et saisissez sa clé API et sa clé secrète.</translation>
    </message>
    <message>
        <source>请在「AI 服务配置」中勾选「Skarbo AI」。</source>
        <translation>Dans « Configuration des services d’IA », cochez « Skarbo AI ».</translation>
    </message>
    <message>
        <source>需要配置AI模型</source>
        <translation>Modèle d’IA à configurer</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Fonction indisponible</translation>
    </message>
    <message>
        <source>翻译服务不可用</source>
        <translation>Service de traduction indisponible</translation>
    </message>
    <message>
        <source>没有配置可用的翻译服务！</source>
        <translation>Aucun service de traduction utilisable n’est configuré !</translation>
    </message>
    <message>
        <source>服务未配置</source>
        <translation>Service non configuré</translation>
    </message>
    <message>
        <source>表格识别服务未配置或未启用。</source>
        <translation>Le service de reconnaissance de tableaux n’est pas configuré ou pas activé.</translation>
    </message>
    <message>
        <source>AI服务不可用</source>
        <translation>Service d’IA indisponible</translation>
    </message>
    <message>
        <source>没有配置可用的AI服务！</source>
        <translation>Aucun service d’IA utilisable n’est configuré !</translation>
    </message>
    <message>
        <source>OCR 不可用</source>
        <translation>OCR indisponible</translation>
    </message>
    <message>
        <source>请先在 AI 服务设置中启用 OCR 服务</source>
        <translation>Activez d’abord un service OCR dans la configuration des services d’IA</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR indisponible</translation>
    </message>
    <message>
        <source>翻译功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>La traduction doit d’abord reconnaître le texte de la capture
Téléchargez d’abord les modèles OCR ou configurez un service en ligne.</translation>
    </message>
    <message>
        <source>智能解读功能需要先识别截图中的文字
请先下载 OCR 模型或配置云服务。</source>
        <translation>L’analyse intelligente doit d’abord reconnaître le texte de la capture
Téléchargez d’abord les modèles OCR ou configurez un service en ligne.</translation>
    </message>
    <message>
        <source>打开 AI 服务配置</source>
        <translation>Ouvrir la configuration des services d’IA</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsDialog</name>
    <message>
        <source>使用说明</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>AI 服务配置</source>
        <translation>Configuration des services d’IA</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>目标语言:</source>
        <translation>Langue cible :</translation>
    </message>
    <message>
        <source>风格:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>保持格式</source>
        <translation>Conserver la mise en forme</translation>
    </message>
    <message>
        <source>尽可能保留原文的换行、段落和排版格式</source>
        <translation>Conserver autant que possible les sauts de ligne, paragraphes et la mise en page du texte original</translation>
    </message>
    <message>
        <source>翻译模式:</source>
        <translation>Mode de traduction :</translation>
    </message>
    <message>
        <source>AI 服务来源</source>
        <translation>Sources des services d’IA</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Choix multiple, priorité fixe : personnalisé &gt; Skarbo &gt; local</translation>
    </message>
    <message>
        <source>🌐 Skarbo AI</source>
        <translation>🌐 Skarbo AI</translation>
    </message>
    <message>
        <source>推荐</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>← 无需配置，即开即用</source>
        <translation>← Sans configuration, prêt à l’emploi</translation>
    </message>
    <message>
        <source>⚙️ 自定义 AI 服务</source>
        <translation>⚙️ Service d’IA personnalisé</translation>
    </message>
    <message>
        <source>← 使用您自己的 API Key</source>
        <translation>← Avec votre propre clé API</translation>
    </message>
    <message>
        <source>💻 只使用本地服务</source>
        <translation>💻 Services locaux uniquement</translation>
    </message>
    <message>
        <source>离线</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>← 仅本地OCR，无需联网</source>
        <translation>← OCR local seulement, sans réseau</translation>
    </message>
    <message>
        <source>配置您自己的 AI 服务账户。大模型服务可以自由添加和删除，特定服务（如百度 OCR）为固定配置。</source>
        <translation>Configurez vos propres comptes de services d’IA. Les services de grands modèles de langage s’ajoutent et se suppriment librement ; les services spécifiques (comme Baidu OCR) ont une configuration fixe.</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Grands modèles de langage</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Ajouter un service</translation>
    </message>
    <message>
        <source>暂无配置，点击「+ 添加服务」添加您的大模型服务</source>
        <translation>Aucune configuration ; cliquez sur « + Ajouter un service » pour ajouter votre service de modèle de langage</translation>
    </message>
    <message>
        <source>特定服务</source>
        <translation>Services spécifiques</translation>
    </message>
    <message>
        <source>以下服务为特定能力服务，配置项固定不可增删。</source>
        <translation>Ces services offrent une fonction précise ; leurs réglages sont fixes.</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Activer le service Baidu OCR</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Reconnaissance de tableaux Baidu</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Activer la reconnaissance de tableaux Baidu</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>URL de reconnaissance de tableaux :</translation>
    </message>
    <message>
        <source>Skarbo AI 云服务</source>
        <translation>Service cloud Skarbo AI</translation>
    </message>
    <message>
        <source>无需配置，开箱即用的 AI 能力</source>
        <translation>Fonctions d’IA prêtes à l’emploi, sans configuration</translation>
    </message>
    <message>
        <source>本地离线服务</source>
        <translation>Services locaux hors ligne</translation>
    </message>
    <message>
        <source>完全离线运行，无需网络连接</source>
        <translation>Fonctionne entièrement hors ligne, sans réseau</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>确定要删除服务「%1」吗？</source>
        <translation>Supprimer le service « %1 » ?</translation>
    </message>
    <message>
        <source>加载配置失败</source>
        <translation>Échec du chargement de la configuration</translation>
    </message>
    <message>
        <source>配置错误</source>
        <translation>Erreur de configuration</translation>
    </message>
    <message>
        <source>百度 OCR 已启用但 API Key 或 Secret Key 为空！</source>
        <translation>Baidu OCR est activé mais la clé API ou la clé secrète est vide !</translation>
    </message>
    <message>
        <source>百度表格识别已启用但 API Key 或 Secret Key 为空！</source>
        <translation>La reconnaissance de tableaux Baidu est activée mais la clé API ou la clé secrète est vide !</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>加载配置时发生错误：%1
将使用默认配置。</source>
        <translation>Erreur lors du chargement de la configuration : %1
La configuration par défaut sera utilisée.</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 API Key 为空！</source>
        <translation>Le service « %1 » est activé mais sa clé API est vide !</translation>
    </message>
    <message>
        <source>服务「%1」已启用但 Base URL 为空！</source>
        <translation>Le service « %1 » est activé mais son adresse (Base URL) est vide !</translation>
    </message>
    <message>
        <source>保存配置时发生错误：%1</source>
        <translation>Erreur lors de l’enregistrement de la configuration : %1</translation>
    </message>
</context>
<context>
    <name>AIServiceSettingsWidget</name>
    <message>
        <source>AI 服务来源</source>
        <translation>Sources des services d’IA</translation>
    </message>
    <message>
        <source>可多选，固定优先级：自定义 &gt; Skarbo &gt; 本地</source>
        <translation>Choix multiple, priorité fixe : personnalisé &gt; Skarbo &gt; local</translation>
    </message>
    <message>
        <source>自定义 AI 服务（使用自己的 API Key）</source>
        <translation>Service d’IA personnalisé (votre propre clé API)</translation>
    </message>
    <message>
        <source>配置自己的大语言模型和特定服务，优先级最高</source>
        <translation>Configurez vos propres modèles de langage et services spécifiques ; priorité la plus haute</translation>
    </message>
    <message>
        <source>Skarbo AI（推荐，开箱即用）</source>
        <translation>Skarbo AI (recommandé, prêt à l’emploi)</translation>
    </message>
    <message>
        <source>云端AI服务，功能完整，无需配置</source>
        <translation>Service d’IA en ligne, complet, sans configuration</translation>
    </message>
    <message>
        <source>仅本地服务（离线，仅支持OCR）</source>
        <translation>Services locaux uniquement (hors ligne, OCR seul)</translation>
    </message>
    <message>
        <source>无需联网，仅使用本地OCR功能，优先级最低</source>
        <translation>Sans réseau, OCR local uniquement ; priorité la plus basse</translation>
    </message>
    <message>
        <source>OCR 配置</source>
        <translation>Configuration de l’OCR</translation>
    </message>
    <message>
        <source>显示识别结果窗口（默认）</source>
        <translation>Afficher la fenêtre de résultat (par défaut)</translation>
    </message>
    <message>
        <source>OCR 完成后弹出结果窗口，可查看、编辑和复制</source>
        <translation>Après l’OCR, une fenêtre permet de voir, modifier et copier le texte</translation>
    </message>
    <message>
        <source>不显示窗口，自动复制到剪贴板</source>
        <translation>Sans fenêtre, copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>OCR 完成后直接将识别文本复制到剪贴板，不弹出窗口</source>
        <translation>Après l’OCR, le texte reconnu est copié directement dans le presse-papiers, sans fenêtre</translation>
    </message>
    <message>
        <source>OCR结果窗口默认置顶</source>
        <translation>Fenêtre de résultat OCR au premier plan par défaut</translation>
    </message>
    <message>
        <source>勾选后，新打开的OCR识别结果窗口将自动置顶显示，方便摘抄内容</source>
        <translation>Les nouvelles fenêtres de résultat OCR restent au premier plan, pratique pour recopier le texte</translation>
    </message>
    <message>
        <source>💡 置顶后窗口将保持在最前，不会被其他窗口遮挡。每个窗口仍可单独取消置顶。</source>
        <translation>💡 Une fenêtre au premier plan n’est jamais masquée par les autres. Chaque fenêtre peut être détachée séparément.</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>目标语言：</source>
        <translation>Langue cible :</translation>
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
        <translation>Style de traduction :</translation>
    </message>
    <message>
        <source>翻译模式：</source>
        <translation>Mode de traduction :</translation>
    </message>
    <message>
        <source>大语言模型</source>
        <translation>Grands modèles de langage</translation>
    </message>
    <message>
        <source>+ 添加服务</source>
        <translation>+ Ajouter un service</translation>
    </message>
    <message>
        <source>百度 OCR</source>
        <translation>Baidu OCR</translation>
    </message>
    <message>
        <source>启用百度 OCR 服务</source>
        <translation>Activer le service Baidu OCR</translation>
    </message>
    <message>
        <source>百度表格识别</source>
        <translation>Reconnaissance de tableaux Baidu</translation>
    </message>
    <message>
        <source>启用百度表格识别服务</source>
        <translation>Activer la reconnaissance de tableaux Baidu</translation>
    </message>
    <message>
        <source>表格识别 URL：</source>
        <translation>URL de reconnaissance de tableaux :</translation>
    </message>
</context>
<context>
    <name>AISettingsParts</name>
    <message>
        <source>请输入百度 API Key</source>
        <translation>Saisissez la clé API Baidu</translation>
    </message>
    <message>
        <source>请输入百度 Secret Key</source>
        <translation>Saisissez la clé secrète Baidu</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>抹除原文背景</source>
        <translation>Effacer le fond du texte original</translation>
    </message>
    <message>
        <source>在叠加译文前，用背景色填充原文区域</source>
        <translation>Remplir la zone du texte original avec la couleur de fond avant d’y superposer la traduction</translation>
    </message>
    <message>
        <source>译文偏移:</source>
        <translation>Décalage de la traduction :</translation>
    </message>
    <message>
        <source>所有译文整体向下偏移的像素数</source>
        <translation>Nombre de pixels dont toutes les traductions sont décalées vers le bas</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>Littérale</translation>
    </message>
    <message>
        <source>逐字逐句翻译，保持原文结构</source>
        <translation>Traduction mot à mot, conserve la structure de l’original</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>根据语境灵活翻译，更符合目标语言习惯（推荐）</source>
        <translation>Traduction adaptée au contexte, plus naturelle dans la langue cible (recommandé)</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>Localisée</translation>
    </message>
    <message>
        <source>文化适配翻译，转换习语和文化特定表达</source>
        <translation>Adaptation culturelle : les expressions idiomatiques et culturelles sont transposées</translation>
    </message>
    <message>
        <source>文本翻译</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>译文显示在文本面板中，通顺自然</source>
        <translation>La traduction s’affiche dans un panneau de texte, fluide et naturelle</translation>
    </message>
    <message>
        <source>图片翻译</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>译文直接叠加到原图上，方便对照</source>
        <translation>La traduction est superposée directement sur l’image, pour comparer facilement</translation>
    </message>
    <message>
        <source>此版本未配置 Skarbo AI 服务地址，不可用</source>
        <translation>Indisponible : cette version n’a pas d’adresse du service Skarbo AI</translation>
    </message>
</context>
<context>
    <name>BaiduOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>Image trop grande, capturez une zone plus petite</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Données de capture non valides, recommencez la capture</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>La réponse n’est pas un objet JSON valide</translation>
    </message>
    <message>
        <source>响应中没有 words_result 字段</source>
        <translation>Pas de champ words_result dans la réponse</translation>
    </message>
</context>
<context>
    <name>BaiduServiceBase</name>
    <message>
        <source>已开始新的识别，此请求已取消</source>
        <translation>Une nouvelle reconnaissance a commencé ; cette requête a été annulée</translation>
    </message>
</context>
<context>
    <name>BaiduTableOcrService</name>
    <message>
        <source>图片太大，请截取较小的区域</source>
        <translation>Image trop grande, capturez une zone plus petite</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Données de capture non valides, recommencez la capture</translation>
    </message>
</context>
<context>
    <name>ComponentDownloader</name>
    <message>
        <source>未知源</source>
        <translation>Source inconnue</translation>
    </message>
    <message>
        <source>所有下载源均失败 (%1/%2)：

最后错误：%3

请检查：
1. 网络连接是否正常
2. 防火墙设置
3. 稍后重试</source>
        <translation>Toutes les sources de téléchargement ont échoué (%1/%2) :

Dernière erreur : %3

Vérifiez :
1. la connexion réseau
2. les réglages du pare-feu
3. puis réessayez plus tard</translation>
    </message>
    <message>
        <source>下载的文件超过 %1 MB，已停止下载</source>
        <translation>Le fichier téléchargé dépasse %1 Mo ; téléchargement arrêté</translation>
    </message>
    <message>
        <source>解压文件失败：解压后的文件超过 %1 MB</source>
        <translation>Échec de l’extraction : les fichiers extraits dépasseraient %1 Mo</translation>
    </message>
    <message>
        <source>解压文件失败：压缩包中的条目超过 %1 个</source>
        <translation>Échec de l’extraction : l’archive contient plus de %1 entrées</translation>
    </message>
</context>
<context>
    <name>CountdownWindow</name>
    <message>
        <source>即将开始录制...</source>
        <translation>Prêt à enregistrer...</translation>
    </message>
</context>
<context>
    <name>CredentialRedirect</name>
    <message>
        <source>服务地址重定向到了其他主机，已停止请求</source>
        <translation>L&apos;adresse du service redirige vers un autre hôte ; la requête a été arrêtée</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>OCR 模型文件</source>
        <translation>Fichiers de modèle OCR</translation>
    </message>
    <message>
        <source>视频编码组件</source>
        <translation>Composant d’encodage vidéo</translation>
    </message>
    <message>
        <source>组件</source>
        <translation>Composant</translation>
    </message>
    <message>
        <source>下载组件</source>
        <translation>Télécharger le composant</translation>
    </message>
    <message>
        <source>正在下载 %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>准备开始...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 下载并安装成功！</source>
        <translation>%1 téléchargé et installé !</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>%1 下载失败：
%2

请检查网络连接后重试。</source>
        <translation>Échec du téléchargement de %1 :
%2

Vérifiez la connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>取消下载</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>确定要取消下载吗？</source>
        <translation>Annuler le téléchargement ?</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置经过校验的下载源。</source>
        <translation>%1 ne peut pas être téléchargé : cette version ne dispose d’aucune source de téléchargement vérifiée.</translation>
    </message>
    <message>
        <source>

请通过系统的软件包安装 ffmpeg（含 ffprobe），或手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Installez ffmpeg (avec ffprobe) depuis les paquets de votre système, ou placez %1 à la main dans ce dossier :
%2</translation>
    </message>
    <message>
        <source>

请手动将 %1 放入以下文件夹：
%2</source>
        <translation>

Placez %1 à la main dans ce dossier :
%2</translation>
    </message>
    <message>
        <source>%1 无法下载：此版本没有配置下载源。</source>
        <translation>%1 ne peut pas être téléchargé : cette version ne dispose d’aucune source de téléchargement configurée.</translation>
    </message>
</context>
<context>
    <name>EditableTextBox</name>
    <message>
        <source>字体: %1pt</source>
        <translation>Police : %1pt</translation>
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
        <translation>Explorateur de fichiers</translation>
    </message>
    <message>
        <source>此电脑</source>
        <translation>Ce PC</translation>
    </message>
    <message>
        <source>桌面</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Téléchargements</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsWidget</name>
    <message>
        <source>系统托盘图标</source>
        <translation>Icône de la zone de notification</translation>
    </message>
    <message>
        <source>选择图标...</source>
        <translation>Choisir une icône...</translation>
    </message>
    <message>
        <source>选择自定义的托盘图标文件（支持 .ico .png .jpg .svg 格式）</source>
        <translation>Choisir un fichier d’icône personnalisé (formats .ico .png .jpg .svg)</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>恢复为应用程序默认图标</source>
        <translation>Rétablir l’icône par défaut de l’application</translation>
    </message>
    <message>
        <source>当前：默认图标</source>
        <translation>Actuelle : icône par défaut</translation>
    </message>
    <message>
        <source>💡 推荐使用 32×32 或 64×64 像素的 .ico 或 .png 格式图标（支持透明背景）</source>
        <translation>💡 Icône .ico ou .png de 32×32 ou 64×64 pixels conseillée (fond transparent possible)</translation>
    </message>
    <message>
        <source>性能兼容</source>
        <translation>Performances et compatibilité</translation>
    </message>
    <message>
        <source>低配置模式（减少截图卡顿）</source>
        <translation>Mode économe (captures plus fluides)</translation>
    </message>
    <message>
        <source>适用于低核/低性能设备，降低后台检测频率并限制并发任务。</source>
        <translation>Pour les machines peu puissantes : détection en arrière-plan moins fréquente et tâches simultanées limitées.</translation>
    </message>
    <message>
        <source>开启后会降低后台检测频率，并在截图时减少预缓存竞争；UI元素高亮响应可能略有延迟。</source>
        <translation>Réduit la fréquence de détection en arrière-plan et la concurrence du pré-cache pendant la capture ; la mise en évidence des éléments d’interface peut réagir un peu plus lentement.</translation>
    </message>
    <message>
        <source>选择托盘图标</source>
        <translation>Choisir l’icône de la zone de notification</translation>
    </message>
    <message>
        <source>图标文件 (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;所有文件 (*)</source>
        <translation>Fichiers d’icône (*.ico *.png *.jpg *.jpeg *.bmp *.svg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Actuelle : %1</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>所选文件不是有效的图片格式，请选择 .ico、.png、.jpg 或 .svg 格式的图标文件。</source>
        <translation>Le fichier choisi n’est pas une image valide ; choisissez une icône au format .ico, .png, .jpg ou .svg.</translation>
    </message>
</context>
<context>
    <name>HistoryBrowserWindow</name>
    <message>
        <source>今天</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>本周</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>更早</source>
        <translation>Plus ancien</translation>
    </message>
    <message>
        <source>历史截图浏览</source>
        <translation>Historique des captures</translation>
    </message>
    <message>
        <source>加载中...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>📅 筛选:</source>
        <translation>📅 Filtre :</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>本月</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source> 精选</source>
        <translation> Favoris</translation>
    </message>
    <message>
        <source>仅显示收藏的截图</source>
        <translation>Afficher seulement les captures favorites</translation>
    </message>
    <message>
        <source>搜索截图内容 (OCR)...</source>
        <translation>Rechercher dans le texte des captures (OCR)...</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>  %1 (%2 张)</source>
        <translation>  %1 (%2 captures)</translation>
    </message>
    <message>
        <source>📥 加载更多 (%1 张)</source>
        <translation>📥 Charger plus (%1 captures)</translation>
    </message>
    <message>
        <source>🔍

未找到包含 &quot;%1&quot; 的截图

请尝试其他关键词</source>
        <translation>🔍

Aucune capture ne contient &quot;%1&quot;

Essayez d’autres mots-clés</translation>
    </message>
    <message>
        <source>★

暂无收藏的截图

点击卡片上的 ☆ 按钮收藏截图</source>
        <translation>★

Aucune capture favorite

Cliquez sur le bouton ☆ d’une carte pour l’ajouter aux favoris</translation>
    </message>
    <message>
        <source>📷

该时间段暂无截图

可选择其他时间范围</source>
        <translation>📷

Aucune capture sur cette période

Choisissez une autre période</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 0 张)</source>
        <translation>%1 captures, 0 filtrées</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，%2)</source>
        <translation>%1 captures, %2</translation>
    </message>
    <message>
        <source>历史截图 (共 %1 张，筛选后 %2 张，%3)</source>
        <translation>%1 captures, %2 filtrées, %3</translation>
    </message>
    <message>
        <source> - 已显示最近 %1 张</source>
        <translation> - %1 affichées</translation>
    </message>
    <message>
        <source>已显示最近 \d+ 张</source>
        <translation>\d+ affichées</translation>
    </message>
    <message>
        <source>已显示最近 %1 张</source>
        <translation>%1 affichées</translation>
    </message>
    <message>
        <source>🔍 找到 %1 张包含 &quot;%2&quot; 的截图</source>
        <translation>🔍 %1 captures contiennent &quot;%2&quot;</translation>
    </message>
    <message>
        <source>🔍 未找到包含 &quot;%1&quot; 的截图</source>
        <translation>🔍 Aucune capture ne contient &quot;%1&quot;</translation>
    </message>
    <message>
        <source>🖼️ 打开预览</source>
        <translation>🖼️ Ouvrir l’aperçu</translation>
    </message>
    <message>
        <source>📂 在文件夹中显示</source>
        <translation>📂 Afficher dans le dossier</translation>
    </message>
    <message>
        <source>📋 复制路径</source>
        <translation>📋 Copier le chemin</translation>
    </message>
    <message>
        <source>🗑️ 删除</source>
        <translation>🗑️ Supprimer</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Échec de l’ouverture</translation>
    </message>
    <message>
        <source>无法加载图片文件</source>
        <translation>Impossible de charger le fichier image</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>确定要删除这张截图吗？
%1</source>
        <translation>Supprimer cette capture ?
%1</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>无法删除这张截图：
%1</source>
        <translation>Impossible de supprimer cette capture :
%1</translation>
    </message>
</context>
<context>
    <name>HistoryListItemWidget</name>
    <message>
        <source>📐  尺寸: 加载中...</source>
        <translation>📐  Dimensions : chargement...</translation>
    </message>
    <message>
        <source>💾  大小: %1</source>
        <translation>💾  Taille : %1</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Voir</translation>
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
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>📐  大小: %1 x %2</source>
        <translation>📐  Dimensions : %1 x %2</translation>
    </message>
</context>
<context>
    <name>HotkeySettingsWidget</name>
    <message>
        <source>⌨️ 快捷键详细设置</source>
        <translation>⌨️ Réglage détaillé des raccourcis</translation>
    </message>
    <message>
        <source>📷 截图/贴图：</source>
        <translation>📷 Capture/épingler :</translation>
    </message>
    <message>
        <source>🎥 录制（开始/停止）：</source>
        <translation>🎥 Enregistrer/arrêter :</translation>
    </message>
    <message>
        <source>⏸️ 暂停/恢复录制：</source>
        <translation>⏸️ Pause/reprise :</translation>
    </message>
    <message>
        <source>🖼️ 剪贴板贴图：</source>
        <translation>🖼️ Coller en épingle :</translation>
    </message>
    <message>
        <source>📁 保存到文件夹：</source>
        <translation>📁 Coller en fichier :</translation>
    </message>
    <message>
        <source>🎨 标注工具快捷键</source>
        <translation>🎨 Raccourcis d’annotation</translation>
    </message>
    <message>
        <source>📏 画线条：</source>
        <translation>📏 Ligne :</translation>
    </message>
    <message>
        <source>➡️ 画箭头：</source>
        <translation>➡️ Flèche :</translation>
    </message>
    <message>
        <source>⭕ 画圆形：</source>
        <translation>⭕ Cercle :</translation>
    </message>
    <message>
        <source>▭ 画矩形：</source>
        <translation>▭ Rectangle :</translation>
    </message>
    <message>
        <source>❌ 退出标注：</source>
        <translation>❌ Fin d’annotation :</translation>
    </message>
    <message>
        <source>🤖 AI功能快捷键</source>
        <translation>🤖 Raccourcis d’IA</translation>
    </message>
    <message>
        <source>📝 文字识别 (OCR)：</source>
        <translation>📝 Texte (OCR) :</translation>
    </message>
    <message>
        <source>📊 提取表格：</source>
        <translation>📊 Extraire un tableau :</translation>
    </message>
    <message>
        <source>📐 提取公式：</source>
        <translation>📐 Extraire une formule :</translation>
    </message>
    <message>
        <source>🌐 翻译：</source>
        <translation>🌐 Traduire :</translation>
    </message>
    <message>
        <source>💡 智能解读：</source>
        <translation>💡 Analyse intelligente :</translation>
    </message>
    <message>
        <source>💬 AI 对话框：</source>
        <translation>💬 Conversation IA :</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Win + 键盘</source>
        <translation>Win + clavier</translation>
    </message>
    <message>
        <source>Win + 鼠标左键</source>
        <translation>Win + clic gauche</translation>
    </message>
    <message>
        <source>Win + 鼠标中键</source>
        <translation>Win + clic du milieu</translation>
    </message>
    <message>
        <source>Win + 鼠标右键</source>
        <translation>Win + clic droit</translation>
    </message>
    <message>
        <source>选择截图快捷键的触发方式</source>
        <translation>Choisir comment déclencher la capture</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>清除此快捷键（禁用快捷键）</source>
        <translation>Effacer ce raccourci (le désactiver)</translation>
    </message>
    <message>
        <source>已禁用</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>不支持的快捷键</source>
        <translation>Raccourci non pris en charge</translation>
    </message>
    <message>
        <source>该按键当前不支持作为全局快捷键，请改用字母、数字、F1-F12 或常用功能键组合。</source>
        <translation>Cette touche ne peut pas servir de raccourci global ; utilisez une lettre, un chiffre, F1-F12 ou une combinaison de touches de fonction courantes.</translation>
    </message>
    <message>
        <source>清除此快捷键</source>
        <translation>Effacer ce raccourci</translation>
    </message>
</context>
<context>
    <name>ImageDisplayWidget</name>
    <message>
        <source>✅ 已复制</source>
        <translation>✅ Copié</translation>
    </message>
    <message>
        <source>✅ 已复制译文</source>
        <translation>✅ Traduction copiée</translation>
    </message>
</context>
<context>
    <name>ImageViewerWindow</name>
    <message>
        <source>图片查看器 - Skarbo</source>
        <translation>Visionneuse d’images - Skarbo</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>旋转图片</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>透视矫正</source>
        <translation>Correction de perspective</translation>
    </message>
    <message>
        <source>调整图片尺寸和质量</source>
        <translation>Taille et qualité de l’image</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>输入文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>序号标注 [下一个: 1] (再次点击重置)</source>
        <translation>Numéros [suivant : 1] (cliquer à nouveau pour réinitialiser)</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>OCR识别</source>
        <translation>Reconnaissance OCR</translation>
    </message>
    <message>
        <source>打印 (Ctrl+P)</source>
        <translation>Imprimer (Ctrl+P)</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>不限比例</source>
        <translation>Proportions libres</translation>
    </message>
    <message>
        <source>1:1 (正方形/头像)</source>
        <translation>1:1 (carré/avatar)</translation>
    </message>
    <message>
        <source>── 证件照 ──</source>
        <translation>── Photos d’identité ──</translation>
    </message>
    <message>
        <source>1寸照 (2.5×3.5cm)</source>
        <translation>Photo 1 pouce (2,5×3,5 cm)</translation>
    </message>
    <message>
        <source>2寸照 (3.5×5.3cm)</source>
        <translation>Photo 2 pouces (3,5×5,3 cm)</translation>
    </message>
    <message>
        <source>小1寸 (2.2×3.2cm)</source>
        <translation>Petite 1 pouce (2,2×3,2 cm)</translation>
    </message>
    <message>
        <source>身份证照 (2.6×3.2cm)</source>
        <translation>Carte d’identité (2,6×3,2 cm)</translation>
    </message>
    <message>
        <source>护照照 (3.3×4.8cm)</source>
        <translation>Passeport (3,3×4,8 cm)</translation>
    </message>
    <message>
        <source>不限尺寸</source>
        <translation>Taille libre</translation>
    </message>
    <message>
        <source>1寸照 (295×413)</source>
        <translation>Photo 1 pouce (295×413)</translation>
    </message>
    <message>
        <source>2寸照 (413×626)</source>
        <translation>Photo 2 pouces (413×626)</translation>
    </message>
    <message>
        <source>小1寸 (260×378)</source>
        <translation>Petite 1 pouce (260×378)</translation>
    </message>
    <message>
        <source>身份证照 (358×441)</source>
        <translation>Carte d’identité (358×441)</translation>
    </message>
    <message>
        <source>护照照 (390×567)</source>
        <translation>Passeport (390×567)</translation>
    </message>
    <message>
        <source>逆时针旋转90°</source>
        <translation>Rotation 90° à gauche</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Rotation 90° à droite</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>Appliquer le rognage</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>图片矫正</source>
        <translation>Correction d’image</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置</source>
        <translation>Cliquez sur les quatre coins de l’image

dans n’importe quel ordre
leur position est reconnue automatiquement</translation>
    </message>
    <message>
        <source>进度: 0/4</source>
        <translation>Progression : 0/4</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>应用矫正</source>
        <translation>Appliquer la correction</translation>
    </message>
    <message>
        <source>调整图片</source>
        <translation>Ajuster l’image</translation>
    </message>
    <message>
        <source>尺寸调整</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>保持宽高比</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>质量压缩</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>质量越低，文件越小</source>
        <translation>Qualité plus basse = fichier plus petit</translation>
    </message>
    <message>
        <source>💾 压缩保存</source>
        <translation>💾 Compresser et enregistrer</translation>
    </message>
    <message>
        <source>使用当前设置的尺寸和质量压缩图片并保存为JPEG格式</source>
        <translation>Compresser l’image avec la taille et la qualité choisies et l’enregistrer en JPEG</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>应用当前尺寸设置到图片（不保存到硬盘）</source>
        <translation>Appliquer la taille choisie à l’image (sans l’enregistrer sur le disque)</translation>
    </message>
    <message>
        <source>新尺寸: %1 × %2
预估大小: %3
(JPEG %4%)</source>
        <translation>Nouvelle taille : %1 × %2
Taille estimée : %3
(JPEG %4%)</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Numéros [suivant : %1] (cliquer à nouveau pour réinitialiser)</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请先绘制裁剪区域</source>
        <translation>Tracez d’abord la zone à rogner</translation>
    </message>
    <message>
        <source>✓ 100% 原始尺寸</source>
        <translation>✓ 100 % taille d’origine</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>Impossible de charger l’image :
%1</translation>
    </message>
    <message>
        <source>图片查看器 - %1 (%2/%3) - Skarbo</source>
        <translation>Visionneuse d’images - %1 (%2/%3) - Skarbo</translation>
    </message>
    <message>
        <source>未保存的编辑</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>当前图片有未保存的编辑</source>
        <translation>L’image actuelle a des modifications non enregistrées</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>不再提示，直接切换</source>
        <translation>Ne plus demander, changer directement</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再切换？</source>
        <translation>Enregistrer les modifications avant de changer d’image ?</translation>
    </message>
    <message>
        <source>保存并切换</source>
        <translation>Enregistrer et changer</translation>
    </message>
    <message>
        <source>是否保存当前编辑后再关闭？</source>
        <translation>Enregistrer les modifications avant de fermer ?</translation>
    </message>
    <message>
        <source>保存并关闭</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>GIF图片 (*.gif)</source>
        <translation>Image GIF (*.gif)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Image WebP (*.webp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG矢量图 (*.svg)</source>
        <translation>Image vectorielle SVG (*.svg)</translation>
    </message>
    <message>
        <source>ICO图标 (*.ico)</source>
        <translation>Icône ICO (*.ico)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>保存图片 (支持格式转换)</source>
        <translation>Enregistrer l’image (conversion de format possible)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>图片已保存！

格式转换: %1 → %2
保存路径: %3</source>
        <translation>Image enregistrée !

Conversion : %1 → %2
Emplacement : %3</translation>
    </message>
    <message>
        <source>无法将位图转换为 SVG 矢量格式。

SVG 是矢量图格式，只能从矢量源创建。
您可以选择其他格式（PNG、JPEG、PDF、ICO 等）。</source>
        <translation>Impossible de convertir une image matricielle au format vectoriel SVG.

SVG est un format vectoriel qui ne se crée qu’à partir d’une source vectorielle.
Choisissez un autre format (PNG, JPEG, PDF, ICO, etc.).</translation>
    </message>
    <message>
        <source>无法创建 PDF 文件。</source>
        <translation>Impossible de créer le fichier PDF.</translation>
    </message>
    <message>
        <source>图片尺寸过大</source>
        <translation>Image trop grande</translation>
    </message>
    <message>
        <source>当前图片尺寸: %1 × %2

ICO 图标最大支持 256×256 像素。
是否自动缩放到 256×256？

选择 [否] 将取消保存。</source>
        <translation>Taille de l’image : %1 × %2

Une icône ICO fait au plus 256×256 pixels.
La réduire automatiquement à 256×256 ?

[Non] annule l’enregistrement.</translation>
    </message>
    <message>
        <source>用户取消保存</source>
        <translation>Sauvegarde annulée par l’utilisateur</translation>
    </message>
    <message>
        <source>保存 ICO 文件失败。

可能的原因：
1. Qt ICO 插件未安装
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Échec de la sauvegarde du fichier ICO.

Causes possibles :
1. module ICO de Qt non installé
2. espace disque insuffisant
3. pas de droit d’écriture</translation>
    </message>
    <message>
        <source>保存图片失败。

可能的原因：
1. 该格式不支持
2. 磁盘空间不足
3. 没有写入权限</source>
        <translation>Échec de la sauvegarde de l’image.

Causes possibles :
1. format non pris en charge
2. espace disque insuffisant
3. pas de droit d’écriture</translation>
    </message>
    <message>
        <source>压缩保存图片</source>
        <translation>Compresser et enregistrer l’image</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg);;WebP图片 (*.webp);;所有文件 (*.*)</source>
        <translation>Image JPEG (*.jpg *.jpeg);;Image WebP (*.webp);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>无法保存图片。

可能的原因：
1. 磁盘空间不足
2. 没有写入权限
3. 文件路径无效</source>
        <translation>Impossible d’enregistrer l’image.

Causes possibles :
1. espace disque insuffisant
2. pas de droit d’écriture
3. chemin de fichier non valide</translation>
    </message>
    <message>
        <source>压缩保存成功</source>
        <translation>Image compressée et enregistrée</translation>
    </message>
    <message>
        <source>图片已压缩保存！

尺寸: %1 × %2 像素
质量: %3%
文件大小: %4

保存位置:
%5</source>
        <translation>Image compressée et enregistrée !

Taille : %1 × %2 pixels
Qualité : %3%
Taille du fichier : %4

Emplacement :
%5</translation>
    </message>
    <message>
        <source>无法打印</source>
        <translation>Impression impossible</translation>
    </message>
    <message>
        <source>没有可打印的图片</source>
        <translation>Aucune image à imprimer</translation>
    </message>
    <message>
        <source>打印图片</source>
        <translation>Imprimer l’image</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Échec de l’impression</translation>
    </message>
    <message>
        <source>无法连接到打印机，请检查打印机状态</source>
        <translation>Impossible de joindre l’imprimante ; vérifiez son état</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>打印任务已发送到打印机</source>
        <translation>Tâche d’impression envoyée à l’imprimante</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>OCR 模型正在后台下载中，请稍候...
下载完成后即可使用文字识别功能。</source>
        <translation>Le modèle OCR se télécharge en arrière-plan, veuillez patienter...
La reconnaissance de texte sera disponible à la fin du téléchargement.</translation>
    </message>
    <message>
        <source>识别中...</source>
        <translation>Reconnaissance...</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR en cours</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>La reconnaissance de texte précédente n’est pas terminée, réessayez dans un instant.</translation>
    </message>
    <message>
        <source>OCR 功能不可用</source>
        <translation>OCR indisponible</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>La reconnaissance de texte OCR est momentanément indisponible</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Télécharger le modèle OCR</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>La reconnaissance de texte OCR nécessite de télécharger un modèle (environ 18 Mo)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>Un seul téléchargement, ensuite utilisable hors ligne

Les autres fonctions restent disponibles pendant le téléchargement ; vous serez averti à la fin.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>OCR 识别</source>
        <translation>Reconnaissance OCR</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Aucun texte reconnu</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>Reconnaissance OCR terminée</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Texte reconnu copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>Échec de la reconnaissance OCR</translation>
    </message>
    <message>
        <source>需要选择4个角点</source>
        <translation>Choisissez 4 coins</translation>
    </message>
    <message>
        <source>所选的四个角点围成的区域太小，请调整角点位置</source>
        <translation>La zone délimitée par les quatre coins est trop petite ; déplacez les coins</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>图片矫正完成</source>
        <translation>Correction de l’image terminée</translation>
    </message>
    <message>
        <source>进度: %1/4</source>
        <translation>Progression : %1/4</translation>
    </message>
    <message>
        <source>✓ 已选择4个点

可以拖动圆点调整位置

点击&quot;应用矫正&quot;完成</source>
        <translation>✓ 4 points choisis

Faites glisser les points pour les ajuster

Cliquez sur &quot;Appliquer la correction&quot; pour terminer</translation>
    </message>
    <message>
        <source>请点击图片的四个角点

可以任意顺序点击
系统会自动识别位置

当前: %1/4</source>
        <translation>Cliquez sur les quatre coins de l’image

dans n’importe quel ordre
leur position est reconnue automatiquement

Actuel : %1/4</translation>
    </message>
    <message>
        <source>大小: %1</source>
        <translation>Taille : %1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Épaisseur : %1px</translation>
    </message>
    <message>
        <source>缩放: %1% | 滚轮/Ctrl+滚轮:缩放 | 左键拖拽/Space:平移 | 双击:适应/原始 | ESC:退出</source>
        <translation>Zoom : %1% | Molette/Ctrl+molette : zoom | Glisser/Espace : déplacer | Double-clic : ajuster/original | Échap : quitter</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>Skarbo 无法启动：没有一个只属于本用户的文件夹可以存放它的锁文件。以下文件夹都不能使用（不存在且无法创建、属于其他用户，或其他用户也能进入）：
%1

请在磁盘上腾出空间，或者修正这些文件夹的所有者和权限（只有本用户可以进入），然后重新启动 Skarbo。</source>
        <translation>Skarbo ne peut pas démarrer : aucun dossier appartenant à ce seul utilisateur ne peut accueillir son fichier de verrou. Aucun de ces dossiers n&apos;est utilisable (absent et impossible à créer, appartenant à un autre utilisateur, ou ouvert aux autres utilisateurs) :
%1

Libérez de l&apos;espace disque ou corrigez le propriétaire et les droits de ces dossiers (seul cet utilisateur doit pouvoir y entrer), puis relancez Skarbo.</translation>
    </message>
</context>
<context>
    <name>JsonConfigManager</name>
    <message>
        <source>Skarbo：加密已保存的 AI 服务密钥所用的密钥（%1）</source>
        <translation>Skarbo : clé qui chiffre les clés des services d’IA enregistrées (%1)</translation>
    </message>
</context>
<context>
    <name>KeyringWait</name>
    <message>
        <source>AI 服务的密钥还无法打开：系统密钥环已锁定。解锁密钥环后再试。</source>
        <translation>Les clés des services d’IA ne peuvent pas encore être ouvertes : le trousseau du système est verrouillé. Déverrouillez-le puis réessayez.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密，请在 AI 服务设置中重新填写。</source>
        <translation>Certaines clés de services d’IA ne peuvent pas être déchiffrées. Saisissez-les à nouveau dans les paramètres des services d’IA.</translation>
    </message>
    <message>
        <source>AI 服务密钥不可用</source>
        <translation>Clés des services d’IA indisponibles</translation>
    </message>
    <message>
        <source>等待系统密钥环…</source>
        <translation>En attente du trousseau du système…</translation>
    </message>
    <message>
        <source>再次请求密钥环</source>
        <translation>Redemander au trousseau</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>系统密钥环没有打开（密码提示已被关闭）。已保存的 AI 服务密钥要在系统密钥环解锁后才能打开。点击「再次请求密钥环」重新显示密码提示。</source>
        <translation>Le trousseau du système n’a pas été ouvert (sa demande de mot de passe a été fermée). Les clés des services d’IA enregistrées ne s’ouvrent qu’une fois le trousseau déverrouillé. Cliquez sur « Redemander au trousseau » pour afficher à nouveau la demande de mot de passe.</translation>
    </message>
    <message>
        <source>已保存的 AI 服务密钥将在系统密钥环解锁后打开。系统密钥环的密码提示可能正显示在屏幕上。</source>
        <translation>Les clés des services d’IA enregistrées s’ouvrent dès que le trousseau du système est déverrouillé. Sa demande de mot de passe est peut-être affichée à l’écran.</translation>
    </message>
</context>
<context>
    <name>LLMServiceWidget</name>
    <message>
        <source>勾选以启用此服务</source>
        <translation>Cocher pour activer ce service</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Éditer</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>服务名称，如：DeepSeek、通义千问</source>
        <translation>Nom du service, par ex. DeepSeek, Qwen</translation>
    </message>
    <message>
        <source>请输入 API Key</source>
        <translation>Saisissez la clé API</translation>
    </message>
    <message>
        <source>图片处理能力</source>
        <translation>Traitement des images</translation>
    </message>
    <message>
        <source>🖼️ 多模态模型（支持图片识别）</source>
        <translation>🖼️ Modèle multimodal (reconnaît les images)</translation>
    </message>
    <message>
        <source>模型可以直接识别和分析图片内容，如 GPT-4o、千问3、Claude-3 等</source>
        <translation>Le modèle reconnaît et analyse directement les images, par ex. GPT-4o, Qwen3, Claude-3</translation>
    </message>
    <message>
        <source>📝 纯文本模型（不支持图片）</source>
        <translation>📝 Modèle texte seul (sans images)</translation>
    </message>
    <message>
        <source>系统会先使用OCR提取文字，再发送给模型，如 DeepSeek-Chat 等</source>
        <translation>Le texte est d’abord extrait par OCR puis envoyé au modèle, par ex. DeepSeek-Chat</translation>
    </message>
    <message>
        <source>新服务</source>
        <translation>Nouveau service</translation>
    </message>
    <message>
        <source>将直接发送图片给模型进行识别和分析</source>
        <translation>L’image est envoyée directement au modèle pour reconnaissance et analyse</translation>
    </message>
    <message>
        <source>将先使用 OCR 提取文字，再发送给模型处理</source>
        <translation>Le texte est d’abord extrait par OCR puis envoyé au modèle</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>如: %1</source>
        <translation>par ex. %1</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nom :</translation>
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
    <message>
        <source>所有支持的文件 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</source>
        <translation>Tous les fichiers pris en charge (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng *.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>图片/动图 (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</source>
        <translation>Images/animations (*.png *.jpg *.jpeg *.bmp *.webp *.svg *.ico *.gif *.apng);;</translation>
    </message>
    <message>
        <source>视频 (*.mp4 *.avi *.mov *.mkv);;</source>
        <translation>Vidéos (*.mp4 *.avi *.mov *.mkv);;</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>选择图片或视频</source>
        <translation>Choisir une image ou une vidéo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>文件不存在：
%1</source>
        <translation>Le fichier n’existe pas :
%1</translation>
    </message>
    <message>
        <source>无法加载图片：
%1</source>
        <translation>Impossible de charger l’image :
%1</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>Lire la vidéo découpée ?</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>无法保存剪贴板图片到：
%1</source>
        <translation>Impossible d’enregistrer l’image du presse-papiers dans :
%1</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Enregistrer la capture</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;JPEG图片 (*.jpg);;WebP图片 (*.webp);;BMP图片 (*.bmp);;PDF文件 (*.pdf);;所有文件 (*.*)</source>
        <translation>Image PNG (*.png);;Image JPEG (*.jpg);;Image WebP (*.webp);;Image BMP (*.bmp);;Fichier PDF (*.pdf);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>无法保存截图到指定位置</source>
        <translation>Impossible d’enregistrer la capture à cet emplacement</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>全屏录制已开始</source>
        <translation>Enregistrement plein écran démarré</translation>
    </message>
    <message>
        <source>▶️ 恢复录制</source>
        <translation>▶️ Reprendre l’enregistrement</translation>
    </message>
    <message>
        <source>Skarbo - 🔴 录制中（按%1停止）</source>
        <translation>Skarbo - 🔴 Enregistrement (%1 pour arrêter)</translation>
    </message>
    <message>
        <source>🚨 紧急重置完成
所有操作已中止，状态已恢复</source>
        <translation>🚨 Réinitialisation d’urgence effectuée
Toutes les opérations ont été interrompues, l’état est rétabli</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>滚动截图正在进行中</source>
        <translation>Une capture défilante est en cours</translation>
    </message>
    <message>
        <source>保存滚动截图</source>
        <translation>Enregistrer la capture défilante</translation>
    </message>
    <message>
        <source>选择历史截图保存位置</source>
        <translation>Choisir l’emplacement de l’historique des captures</translation>
    </message>
    <message>
        <source>迁移历史截图</source>
        <translation>Déplacer l’historique des captures</translation>
    </message>
    <message>
        <source>检测到历史截图文件夹有 %1 张截图</source>
        <translation>Le dossier d’historique contient %1 captures</translation>
    </message>
    <message>
        <source>是否迁移到新位置？</source>
        <translation>Les déplacer vers le nouvel emplacement ?</translation>
    </message>
    <message>
        <source>迁移</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>不迁移</source>
        <translation>Ne pas déplacer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>正在迁移历史截图...</source>
        <translation>Déplacement de l’historique des captures...</translation>
    </message>
    <message>
        <source>迁移中</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>部分文件迁移失败，请检查新位置的权限。</source>
        <translation>Certains fichiers n’ont pas pu être déplacés ; vérifiez les droits sur le nouvel emplacement.</translation>
    </message>
    <message>
        <source>历史记录为空，无需清空。</source>
        <translation>L’historique est déjà vide.</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Confirmer l’effacement</translation>
    </message>
    <message>
        <source>将删除 %1 张历史截图</source>
        <translation>%1 captures de l’historique vont être supprimées</translation>
    </message>
    <message>
        <source>此操作不可恢复，确定要继续吗？</source>
        <translation>Cette opération est irréversible. Continuer ?</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>删除了 %1 张截图，%2 张删除失败。</source>
        <translation>%1 captures supprimées, échec pour %2.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>已清空 %1 张历史截图。</source>
        <translation>%1 captures de l’historique effacées.</translation>
    </message>
    <message>
        <source>历史截图数据库已损坏，已另存为 %1，并已根据截图文件重建历史记录。</source>
        <translation>La base de données de l&apos;historique des captures était endommagée. Elle a été conservée sous %1 et l&apos;historique a été reconstruit à partir des fichiers de capture.</translation>
    </message>
    <message>
        <source>历史截图数据库无法写入：新的截图仍会保存为图片，但不会出现在历史记录中。</source>
        <translation>Impossible d&apos;écrire dans la base de données de l&apos;historique des captures : les nouvelles captures sont toujours enregistrées comme images, mais n&apos;apparaissent pas dans l&apos;historique.</translation>
    </message>
    <message>
        <source>历史截图数据库无法打开：缺少 Qt 的 SQLite 驱动（%1），请安装软件包 %2。新的截图仍会保存为图片，但历史记录、搜索和文字索引不可用。</source>
        <translation>Impossible d&apos;ouvrir la base de données de l&apos;historique des captures : le pilote SQLite de Qt (%1) est absent. Installez le paquet %2. Les nouvelles captures sont toujours enregistrées comme images, mais l&apos;historique, sa recherche et l&apos;index de texte ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>已恢复中断的录制</source>
        <translation>Enregistrement interrompu récupéré</translation>
    </message>
    <message>
        <source>设置无法保存（磁盘空间不足或没有写入权限）：原来的设置文件保持不变，本次更改只在程序退出前有效。</source>
        <translation>Impossible d’enregistrer les paramètres (disque plein ou sans droit d’écriture) : l’ancien fichier de paramètres reste inchangé et cette modification ne vaut que jusqu’à la fermeture du programme.</translation>
    </message>
    <message>
        <source>部分 AI 服务的密钥无法解密（加密所用的密钥既不在系统密钥环中，也不在密钥文件 secret.key 中，或已损坏、无法读取），这些服务暂时不可用。加密的密钥仍保留在 ai_credentials.json 中；请在能访问系统密钥环的桌面会话中启动，或恢复密钥文件，或在 AI 服务设置中重新填写密钥。</source>
        <translation>Certaines clés de services d’IA ne peuvent pas être déchiffrées (la clé qui les a chiffrées n’est ni dans le trousseau de clés du bureau ni dans le fichier de clé secret.key, ou elle est endommagée ou illisible) ; ces services sont indisponibles pour l’instant. Les clés chiffrées restent dans ai_credentials.json : démarrez le programme dans une session de bureau qui accède au trousseau, restaurez le fichier de clé ou saisissez à nouveau les clés dans la configuration des services d’IA.</translation>
    </message>
    <message>
        <source>设置文件</source>
        <translation>Fichiers de paramètres</translation>
    </message>
    <message>
        <source>录制已停止，正在生成视频文件。
现在退出，这段录制会在下次启动程序时恢复，保存到：
%1

是否仍要退出程序？</source>
        <translation>L&apos;enregistrement est arrêté et son fichier vidéo est en cours de création.
Si vous quittez maintenant, cet enregistrement sera récupéré au prochain démarrage du programme et enregistré dans :
%1

Quitter quand même ?</translation>
    </message>
    <message>
        <source>上次的录制在程序退出时没有完成，已录制的内容已恢复并保存到：
%1</source>
        <translation>Le dernier enregistrement n&apos;était pas terminé à la fermeture du programme. Ce qui a été enregistré a été récupéré et enregistré dans :
%1</translation>
    </message>
    <message>
        <source>系统密钥环还没有交出加密 AI 服务密钥所用的密钥（密钥环已锁定、拒绝访问或没有响应）。由密钥环加密的 AI 服务密钥在密钥环解锁之前无法使用，解锁后即可使用，无需重新启动；它们仍保留在 ai_credentials.json 中。在此之前新填写的密钥由密钥文件 secret.key 加密。</source>
        <translation>Le trousseau du système n’a pas encore fourni la clé qui chiffre les clés des services d’IA (trousseau verrouillé, accès refusé ou aucune réponse). Les clés chiffrées par le trousseau sont inutilisables tant qu’il n’est pas déverrouillé, et utilisables dès qu’il l’est, sans redémarrage ; elles restent dans ai_credentials.json. Les clés saisies d’ici là sont chiffrées avec le fichier de clé secret.key.</translation>
    </message>
    <message>
        <source>区域截图</source>
        <translation>Capture de zone</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>上次中断的录制无法保存到保存文件夹、视频文件夹或主文件夹（无法写入或空间已满），暂时留在：
%1

请腾出空间后重新启动程序，或尽快把它复制到其他位置。</source>
        <translation>L&apos;enregistrement interrompu la dernière fois ne peut pas être enregistré dans le dossier d&apos;enregistrement, le dossier Vidéos ou le dossier personnel (non accessible en écriture ou plein). Pour l&apos;instant, il reste dans :
%1

Libérez de l&apos;espace puis relancez le programme, ou copiez-le rapidement ailleurs.</translation>
    </message>
    <message>
        <source>中断的录制无法恢复</source>
        <translation>Enregistrement interrompu non récupéré</translation>
    </message>
    <message>
        <source>显示器发生了变化，本次选区已取消。</source>
        <translation>Les écrans ont changé : cette sélection a été annulée.</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上，录制已取消。</source>
        <translation>La zone à enregistrer n&apos;est plus sur aucun écran. L&apos;enregistrement a été annulé.</translation>
    </message>
    <message>
        <source>显示器已变化</source>
        <translation>Les écrans ont changé</translation>
    </message>
    <message>
        <source>录制中有部分片段已损坏，无法恢复。这些片段按原样保留在：
%1</source>
        <translation>Certains segments de l&apos;enregistrement sont endommagés et n&apos;ont pas pu être récupérés. Ils sont conservés tels quels dans :
%1</translation>
    </message>
    <message>
        <source>上次中断的录制这次没能及时读取（系统繁忙），下次启动程序时会再次恢复。它暂时留在：
%1</source>
        <translation>L&apos;enregistrement interrompu n&apos;a pas pu être lu à temps cette fois (système occupé) ; il sera récupéré au prochain démarrage du programme. En attendant, il reste dans :
%1</translation>
    </message>
    <message>
        <source>中断的录制只恢复了一部分</source>
        <translation>L&apos;enregistrement interrompu n&apos;a été que partiellement récupéré</translation>
    </message>
    <message>
        <source>中断的录制将在下次启动时恢复</source>
        <translation>L&apos;enregistrement interrompu sera récupéré au prochain démarrage</translation>
    </message>
    <message>
        <source>您选择的路径与当前路径相同。</source>
        <translation>Le dossier choisi est déjà le dossier actuel.</translation>
    </message>
    <message>
        <source>选择的文件夹不可写，请选择其他位置。</source>
        <translation>Impossible d’écrire dans le dossier choisi. Choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>截图 (%1)</source>
        <translation>Capture (%1)</translation>
    </message>
    <message>
        <source>录制 (%1)</source>
        <translation>Enregistrer (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Extraire un tableau (%1)</translation>
    </message>
    <message>
        <source>提取公式 (%1)</source>
        <translation>Extraire une formule (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Traduire (%1)</translation>
    </message>
    <message>
        <source>解读 (%1)</source>
        <translation>Analyse intelligente (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>Conversation IA (%1)</translation>
    </message>
    <message>
        <source>再按 %1 停止录制
右键托盘图标也可停止</source>
        <translation>Appuyez de nouveau sur %1 pour arrêter l’enregistrement
ou faites un clic droit sur l’icône de la zone de notification</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Erreur d’enregistrement</translation>
    </message>
    <message>
        <source>区域录制已开始</source>
        <translation>Enregistrement de la zone démarré</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>截图已保存到:
%1</source>
        <translation>La capture a été enregistrée dans :
%1</translation>
    </message>
    <message>
        <source>💬 QQ群：%1</source>
        <translation>💬 Groupe QQ : %1</translation>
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
        <translation>Bienvenue dans le groupe d’utilisateurs de Skarbo !

Groupe QQ : %1
✅ Le numéro du groupe a été copié dans le presse-papiers

━━━━━━━━━━━━━━━━━━━━━━

• Signaler des problèmes et faire des suggestions
• Obtenir de l’aide
• Découvrir les nouveautés
</translation>
    </message>
    <message>
        <source>紧急重置 (%1)</source>
        <translation>Réinitialisation d’urgence (%1)</translation>
    </message>
    <message>
        <source>
⏳ 被其他程序占用的快捷键会在它放开后自动恢复</source>
        <translation>
⏳ Les raccourcis pris par un autre programme reviennent d’eux-mêmes dès qu’il les libère</translation>
    </message>
    <message>
        <source>请先完成当前的滚动截图，再开始新的滚动截图。</source>
        <translation>Terminez la capture défilante en cours avant d’en commencer une nouvelle.</translation>
    </message>
    <message>
        <source>此版本未配置更新检查地址，无法检查更新。</source>
        <translation>Cette version n’a pas d’adresse de recherche de mises à jour configurée : elle ne peut pas rechercher de mises à jour.</translation>
    </message>
</context>
<context>
    <name>MaskSettingsDialog</name>
    <message>
        <source>遮罩设置</source>
        <translation>Réglages du masque</translation>
    </message>
    <message>
        <source>启用截图遮罩</source>
        <translation>Activer le masque de capture</translation>
    </message>
    <message>
        <source>遮罩不透明度</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OcrEngine</name>
    <message>
        <source>缺少必要的运行库（Visual C++ Redistributable）

请安装后重启程序：
</source>
        <translation>Une bibliothèque d’exécution nécessaire manque (Visual C++ Redistributable)

Installez-la puis redémarrez le programme :
</translation>
    </message>
    <message>
        <source>OCR 初始化失败：%1

请检查模型文件是否完整</source>
        <translation>Échec de l’initialisation de l’OCR : %1

Vérifiez que les fichiers du modèle sont complets</translation>
    </message>
    <message>
        <source>OCR 初始化失败（未知错误）

可能是缺少 Visual C++ Redistributable
请访问：</source>
        <translation>Échec de l’initialisation de l’OCR (erreur inconnue)

Il manque peut-être Visual C++ Redistributable
Voir :</translation>
    </message>
    <message>
        <source>OCR 初始化失败，原因未知</source>
        <translation>Échec de l’initialisation de l’OCR, cause inconnue</translation>
    </message>
    <message>
        <source>OCR 正在处理中，请稍候重试</source>
        <translation>OCR en cours, réessayez dans un instant</translation>
    </message>
</context>
<context>
    <name>OcrResultWindow</name>
    <message>
        <source>🔧 自定义</source>
        <translation>🔧 Personnalisé</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 Service OCR local</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Afficher l’image</translation>
    </message>
    <message>
        <source>复制文本到剪贴板 (Ctrl+C)</source>
        <translation>Copier le texte dans le presse-papiers (Ctrl+C)</translation>
    </message>
    <message>
        <source>切换到HTML（保留格式）</source>
        <translation>Passer en HTML (mise en forme conservée)</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶 (Ctrl+T)</source>
        <translation>Garder au premier plan ou non (Ctrl+T)</translation>
    </message>
    <message>
        <source>保存图片到本地</source>
        <translation>Enregistrer l’image sur le disque</translation>
    </message>
    <message>
        <source>切换到纯文本（可编辑）</source>
        <translation>Passer en texte brut (modifiable)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Rien à copier</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ Copié</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Image WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>无法保存图片，请检查文件路径是否有效</source>
        <translation>Impossible d’enregistrer l’image ; vérifiez le chemin du fichier</translation>
    </message>
    <message>
        <source>窗口已置顶，点击取消置顶 (Ctrl+T)</source>
        <translation>Fenêtre au premier plan, cliquer pour la détacher (Ctrl+T)</translation>
    </message>
    <message>
        <source>窗口未置顶，点击置顶 (Ctrl+T)</source>
        <translation>Fenêtre pas au premier plan, cliquer pour l’y mettre (Ctrl+T)</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Réinitialiser la disposition</translation>
    </message>
    <message>
        <source>📌 取消置顶</source>
        <translation>📌 Ne plus garder au premier plan</translation>
    </message>
    <message>
        <source>📌 置顶窗口</source>
        <translation>📌 Garder au premier plan</translation>
    </message>
    <message>
        <source>📋 复制选中</source>
        <translation>📋 Copier la sélection</translation>
    </message>
    <message>
        <source>📄 复制全部</source>
        <translation>📄 Tout copier</translation>
    </message>
    <message>
        <source>📝 切换到纯文本（可编辑）</source>
        <translation>📝 Passer en texte brut (modifiable)</translation>
    </message>
    <message>
        <source>🌐 切换到HTML（保留格式）</source>
        <translation>🌐 Passer en HTML (mise en forme conservée)</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Masquer l’image</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Afficher l’image</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Masquer le panneau de texte</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Afficher le panneau de texte</translation>
    </message>
    <message>
        <source>Aa 显示OCR叠加</source>
        <translation>Aa Afficher la superposition OCR</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Résultat de la reconnaissance</translation>
    </message>
    <message>
        <source>复制文本到剪贴板</source>
        <translation>Copier le texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>窗口置顶/取消置顶</source>
        <translation>Garder au premier plan ou non</translation>
    </message>
</context>
<context>
    <name>PipPreviewWindow</name>
    <message>
        <source>摄像头启动中...</source>
        <translation>Démarrage de la caméra...</translation>
    </message>
</context>
<context>
    <name>PrivateTempDir</name>
    <message>
        <source>无法创建（%1）</source>
        <translation>impossible à créer (%1)</translation>
    </message>
    <message>
        <source>这个名称已被一个链接占用</source>
        <translation>ce nom est pris par un lien</translation>
    </message>
    <message>
        <source>这个名称已被一个文件占用</source>
        <translation>ce nom est pris par un fichier</translation>
    </message>
    <message>
        <source>这个文件夹属于另一个用户</source>
        <translation>ce dossier appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>无法把这个文件夹设为仅自己可用</source>
        <translation>impossible de réserver ce dossier à vous seul</translation>
    </message>
    <message>
        <source>没有可用的临时文件夹，无法录制或处理视频。以下文件夹都不能使用：
%1

请在磁盘上腾出空间，或者删除、改名占用这些名称的文件或链接（或修正文件夹的所有者），然后重试。</source>
        <translation>Aucun dossier temporaire n&apos;est utilisable : impossible d&apos;enregistrer ou de traiter des vidéos. Aucun de ces dossiers ne peut être utilisé :
%1

Libérez de l&apos;espace sur le disque, ou supprimez ou renommez le fichier ou le lien qui occupe ces noms (ou corrigez le propriétaire du dossier), puis réessayez.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>文件路径中含有换行符：%1</source>
        <translation>Le chemin du fichier contient un saut de ligne : %1</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>AVI 视频</source>
        <translation>Vidéo AVI</translation>
    </message>
    <message>
        <source>保存 AVI 视频</source>
        <translation>Enregistrer la vidéo AVI</translation>
    </message>
    <message>
        <source>MOV 视频</source>
        <translation>Vidéo MOV</translation>
    </message>
    <message>
        <source>保存 MOV 视频</source>
        <translation>Enregistrer la vidéo MOV</translation>
    </message>
    <message>
        <source>WebM 视频</source>
        <translation>Vidéo WebM</translation>
    </message>
    <message>
        <source>保存 WebM 视频</source>
        <translation>Enregistrer la vidéo WebM</translation>
    </message>
    <message>
        <source>GIF 动图</source>
        <translation>Animation GIF</translation>
    </message>
    <message>
        <source>保存 GIF 动图</source>
        <translation>Enregistrer l’animation GIF</translation>
    </message>
    <message>
        <source>MP3 音频</source>
        <translation>Audio MP3</translation>
    </message>
    <message>
        <source>保存 MP3 音频</source>
        <translation>Enregistrer l’audio MP3</translation>
    </message>
    <message>
        <source>WAV 音频</source>
        <translation>Audio WAV</translation>
    </message>
    <message>
        <source>保存 WAV 音频</source>
        <translation>Enregistrer l’audio WAV</translation>
    </message>
    <message>
        <source>FLAC 音频</source>
        <translation>Audio FLAC</translation>
    </message>
    <message>
        <source>保存 FLAC 音频</source>
        <translation>Enregistrer l’audio FLAC</translation>
    </message>
    <message>
        <source>AAC 音频</source>
        <translation>Audio AAC</translation>
    </message>
    <message>
        <source>保存 AAC 音频</source>
        <translation>Enregistrer l’audio AAC</translation>
    </message>
    <message>
        <source>OGG 音频</source>
        <translation>Audio OGG</translation>
    </message>
    <message>
        <source>保存 OGG 音频</source>
        <translation>Enregistrer l’audio OGG</translation>
    </message>
    <message>
        <source>MP4 视频</source>
        <translation>Vidéo MP4</translation>
    </message>
    <message>
        <source>保存 MP4 视频</source>
        <translation>Enregistrer la vidéo MP4</translation>
    </message>
    <message>
        <source>&lt;h3&gt;检测到缺少运行时组件&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Composants d’exécution manquants&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;程序需要以下系统运行库组件：&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le programme a besoin des bibliothèques système suivantes :&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;这可能导致程序无法正常运行或崩溃。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sans elles, le programme peut mal fonctionner ou planter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;建议立即下载并安装缺少的运行库。&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Téléchargez et installez sans tarder les bibliothèques manquantes.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;安装过程只需 1-2 分钟，安装后程序将正常运行。&lt;/p&gt;</source>
        <translation>&lt;p&gt;L’installation ne prend que 1 à 2 minutes ; le programme fonctionnera ensuite normalement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skarbo - 缺少运行时组件</source>
        <translation>Skarbo - composants d’exécution manquants</translation>
    </message>
    <message>
        <source>立即下载安装</source>
        <translation>Télécharger et installer</translation>
    </message>
    <message>
        <source>稍后提醒</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
</context>
<context>
    <name>RecorderControlWindow</name>
    <message>
        <source>无</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>录屏控制</source>
        <translation>Contrôle de l’enregistrement</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>暂停录制 (%1)</source>
        <translation>Mettre en pause (%1)</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>画笔工具</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>直线工具</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>箭头工具</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>样式（颜色和粗细）</source>
        <translation>Style (couleur et épaisseur)</translation>
    </message>
    <message>
        <source>正在处理录制文件，请稍候...</source>
        <translation>Traitement du fichier d’enregistrement, veuillez patienter...</translation>
    </message>
    <message>
        <source>确认关闭</source>
        <translation>Confirmer la fermeture</translation>
    </message>
    <message>
        <source>录制正在进行中，关闭窗口将停止录制。
确定要关闭吗？</source>
        <translation>Un enregistrement est en cours ; fermer la fenêtre l’arrêtera.
Fermer quand même ?</translation>
    </message>
    <message>
        <source>性能：优秀 ✓
录制流畅，无需调整</source>
        <translation>Performances : excellentes ✓
Enregistrement fluide, aucun réglage nécessaire</translation>
    </message>
    <message>
        <source>性能：良好
轻微性能损失，可继续录制</source>
        <translation>Performances : bonnes
Légère perte, l’enregistrement peut continuer</translation>
    </message>
    <message>
        <source>性能：一般
建议：
• 降低视频质量
• 关闭特效显示
自适应帧率正在自动调整</source>
        <translation>Performances : moyennes
Conseils :
• baisser la qualité vidéo
• désactiver les effets affichés
La fréquence d’images adaptative s’ajuste automatiquement</translation>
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
        <translation>Performances : faibles ⚠
Nombreuses images perdues ! À optimiser sans tarder :

1. réduire la zone enregistrée (le plus efficace)
2. baisser la qualité vidéo
3. masquer les clics et les touches
4. baisser la fréquence cible (30→15fps)
5. fermer les autres programmes

La fréquence adaptative s’est ajustée, mais un réglage manuel est plus efficace</translation>
    </message>
    <message>
        <source>恢复录制 (%1)</source>
        <translation>Reprendre l’enregistrement (%1)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>录制错误</source>
        <translation>Erreur d’enregistrement</translation>
    </message>
    <message>
        <source>处理中</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>正在处理录制文件...</source>
        <translation>Traitement du fichier d’enregistrement...</translation>
    </message>
    <message>
        <source>正在处理录制文件... %1%</source>
        <translation>Traitement du fichier d’enregistrement... %1%</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Échec du traitement</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>RecordingFiles</name>
    <message>
        <source>GIF 动图 (*.gif)</source>
        <translation>Animation GIF (*.gif)</translation>
    </message>
    <message>
        <source>MKV 视频 (*.mkv)</source>
        <translation>Vidéo MKV (*.mkv)</translation>
    </message>
    <message>
        <source>MP4 视频 (*.mp4)</source>
        <translation>Vidéo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>保存GIF</source>
        <translation>Enregistrer le GIF</translation>
    </message>
    <message>
        <source>保存视频</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
</context>
<context>
    <name>RecordingFinishedDialog</name>
    <message>
        <source>录制完成</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>%1 %2录制完成！</source>
        <translation>%1 Enregistrement %2 terminé !</translation>
    </message>
    <message>
        <source>%1已保存到：</source>
        <translation>Fichier %1 enregistré dans :</translation>
    </message>
    <message>
        <source>🖼️ 打开</source>
        <translation>🖼️ Ouvrir</translation>
    </message>
    <message>
        <source>▶️ 打开</source>
        <translation>▶️ Ouvrir</translation>
    </message>
    <message>
        <source>✂️ 编辑</source>
        <translation>✂️ Modifier</translation>
    </message>
    <message>
        <source>📂 打开文件夹</source>
        <translation>📂 Ouvrir le dossier</translation>
    </message>
    <message>
        <source>GIF文件不支持编辑</source>
        <translation>Les fichiers GIF ne peuvent pas être modifiés</translation>
    </message>
    <message>
        <source>播放视频</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>是否播放裁剪后的视频？</source>
        <translation>Lire la vidéo découpée ?</translation>
    </message>
</context>
<context>
    <name>RecordingHotkeyHintWindow</name>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>穿透</source>
        <translation>Souris traversante</translation>
    </message>
    <message>
        <source>退出标注</source>
        <translation>Quitter l’annotation</translation>
    </message>
</context>
<context>
    <name>RecordingSave</name>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>Cet emplacement est en lecture seule (disque ou montage en lecture seule) ; impossible d’y écrire des fichiers.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>Vous n’avez pas l’autorisation d’écrire des fichiers dans ce dossier.</translation>
    </message>
    <message>
        <source>磁盘空间已满，请换一个位置或腾出空间后再试。</source>
        <translation>Le disque est plein. Choisissez un autre emplacement ou libérez de l’espace, puis réessayez.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>Ce dossier n’existe pas.</translation>
    </message>
    <message>
        <source>请检查路径是否有效，是否有写入权限。</source>
        <translation>Vérifiez que le chemin est valide et accessible en écriture.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>无法保存文件到：
%1

%2</source>
        <translation>Impossible d’enregistrer le fichier dans :
%1

%2</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存。</source>
        <translation>L’enregistrement n’est pas perdu. Choisissez un autre emplacement pour l’enregistrer.</translation>
    </message>
    <message>
        <source>录制没有丢失，请另选一个位置保存；取消则保存到：
%1</source>
        <translation>L’enregistrement n’est pas perdu. Choisissez un autre emplacement pour l’enregistrer ; si vous annulez, il sera enregistré dans :
%1</translation>
    </message>
    <message>
        <source>选择其他位置...</source>
        <translation>Choisir un autre emplacement...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>录制已保留</source>
        <translation>Enregistrement conservé</translation>
    </message>
    <message>
        <source>录制没有保存到所选的位置，已保存到：
%1</source>
        <translation>L’enregistrement n’a pas été enregistré à l’emplacement choisi. Il a été enregistré dans :
%1</translation>
    </message>
    <message>
        <source>录制无法保存到视频文件夹或主文件夹，暂时留在：
%1

临时文件夹会在关机后清空，请尽快把它复制到其他位置。</source>
        <translation>L’enregistrement n’a pu être enregistré ni dans le dossier Vidéos ni dans le dossier personnel. Il reste pour l’instant ici :
%1

Le dossier temporaire est vidé à l’arrêt ; copiez le fichier ailleurs rapidement.</translation>
    </message>
    <message>
        <source>录制提前结束</source>
        <translation>Enregistrement arrêté plus tôt</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsWidget</name>
    <message>
        <source>🔍 正在检测...</source>
        <translation>🔍 Détection...</translation>
    </message>
    <message>
        <source>不使用摄像头</source>
        <translation>Sans caméra</translation>
    </message>
    <message>
        <source>✅ 检测到 %1 个摄像头</source>
        <translation>✅ %1 caméra(s) détectée(s)</translation>
    </message>
    <message>
        <source>❌ 未检测到摄像头</source>
        <translation>❌ Aucune caméra détectée</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Échec de l’aperçu</translation>
    </message>
    <message>
        <source>请先选择一个摄像头设备</source>
        <translation>Choisissez d’abord une caméra</translation>
    </message>
    <message>
        <source>🔍 正在预览...</source>
        <translation>🔍 Aperçu...</translation>
    </message>
    <message>
        <source>❌ 摄像头启动失败</source>
        <translation>❌ Échec du démarrage de la caméra</translation>
    </message>
    <message>
        <source>无法获取摄像头图像帧！

请检查摄像头是否正常工作。</source>
        <translation>Impossible d’obtenir une image de la caméra !

Vérifiez que la caméra fonctionne.</translation>
    </message>
    <message>
        <source>❌ 预览失败</source>
        <translation>❌ Échec de l’aperçu</translation>
    </message>
    <message>
        <source>✅ 预览成功</source>
        <translation>✅ Aperçu réussi</translation>
    </message>
    <message>
        <source>📹 摄像头预览</source>
        <translation>📹 Aperçu de la caméra</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>🔍 正在检测编码器...</source>
        <translation>🔍 Détection des encodeurs...</translation>
    </message>
    <message>
        <source>🔍 正在测试 %1 ...</source>
        <translation>🔍 Test de %1 ...</translation>
    </message>
    <message>
        <source>
可用：%1</source>
        <translation>
Disponibles : %1</translation>
    </message>
    <message>
        <source>❌ 未检测到任何可用编码器</source>
        <translation>❌ Aucun encodeur disponible détecté</translation>
    </message>
    <message>
        <source>✅ 推荐：%1</source>
        <translation>✅ Recommandé : %1</translation>
    </message>
    <message>
        <source>ℹ️ 硬件编码不可用，将使用 CPU编码</source>
        <translation>ℹ️ Encodage matériel indisponible, encodage par le processeur</translation>
    </message>
    <message>
        <source>✅ 当前：%1</source>
        <translation>✅ Actuel : %1</translation>
    </message>
    <message>
        <source>当前：%1</source>
        <translation>Actuel : %1</translation>
    </message>
    <message>
        <source>🎬 视频质量</source>
        <translation>🎬 Qualité vidéo</translation>
    </message>
    <message>
        <source>清晰（文件较大，质量最好）</source>
        <translation>Nette (fichier plus gros, meilleure qualité)</translation>
    </message>
    <message>
        <source>均衡（推荐，文件适中）</source>
        <translation>Équilibrée (recommandé, taille moyenne)</translation>
    </message>
    <message>
        <source>压缩（文件最小，质量稍降）</source>
        <translation>Compressée (fichier minimal, qualité un peu moindre)</translation>
    </message>
    <message>
        <source>🔊 录制声音</source>
        <translation>🔊 Son enregistré</translation>
    </message>
    <message>
        <source>静音（无声音）</source>
        <translation>Muet (sans son)</translation>
    </message>
    <message>
        <source>系统声音（推荐）</source>
        <translation>Son système (recommandé)</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>系统声音 + 麦克风</source>
        <translation>Son système + microphone</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Détecter les microphones</translation>
    </message>
    <message>
        <source>录音测试</source>
        <translation>Test d’enregistrement</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>未检测</source>
        <translation>Non détecté</translation>
    </message>
    <message>
        <source>📼 输出格式</source>
        <translation>📼 Format de sortie</translation>
    </message>
    <message>
        <source>MP4 视频（推荐，兼容性好）</source>
        <translation>Vidéo MP4 (recommandé, très compatible)</translation>
    </message>
    <message>
        <source>MKV 视频（高级，可靠性更好）</source>
        <translation>Vidéo MKV (avancé, plus fiable)</translation>
    </message>
    <message>
        <source>GIF 动图（仅区域录制）</source>
        <translation>Animation GIF (enregistrement de zone seulement)</translation>
    </message>
    <message>
        <source>🎨 GIF 高级设置</source>
        <translation>🎨 Réglages GIF avancés</translation>
    </message>
    <message>
        <source>GIF 最大宽度：</source>
        <translation>Largeur GIF maximale :</translation>
    </message>
    <message>
        <source>不限制</source>
        <translation>Illimitée</translation>
    </message>
    <message>
        <source>(0 = 不限制，原始尺寸)</source>
        <translation>(0 = illimitée, taille d’origine)</translation>
    </message>
    <message>
        <source>启用高质量调色板（色彩更好，文件稍大）</source>
        <translation>Palette haute qualité (meilleures couleurs, fichier un peu plus gros)</translation>
    </message>
    <message>
        <source>💡 说明：
• 限制宽度可以减小 GIF 文件大小
• 高质量调色板会让 GIF 色彩更丰富，但文件稍大
• 0（不限制）会根据视频质量自动选择最佳分辨率
  - 压缩: 最大 800px
  - 均衡: 最大 1280px (推荐)
  - 清晰: 最大 1920px</source>
        <translation>💡 Remarques :
• limiter la largeur réduit la taille du GIF
• la palette haute qualité enrichit les couleurs mais grossit un peu le fichier
• 0 (illimitée) choisit la meilleure résolution selon la qualité vidéo
  - compressée : 800px max
  - équilibrée : 1280px max (recommandé)
  - nette : 1920px max</translation>
    </message>
    <message>
        <source>🎯 录制模式</source>
        <translation>🎯 Mode d’enregistrement</translation>
    </message>
    <message>
        <source>区域录制（选择特定区域）</source>
        <translation>Zone (une zone choisie)</translation>
    </message>
    <message>
        <source>全屏录制（整个屏幕）</source>
        <translation>Plein écran (tout l’écran)</translation>
    </message>
    <message>
        <source>🎞️ 帧率（每秒帧数）</source>
        <translation>🎞️ Fréquence d’images (images par seconde)</translation>
    </message>
    <message>
        <source>帧率：</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>6fps（超低帧率，文件最小）</source>
        <translation>6fps (très bas, fichier minimal)</translation>
    </message>
    <message>
        <source>10 fps（省性能）</source>
        <translation>10 fps (économe)</translation>
    </message>
    <message>
        <source>15 fps（✨视频推荐，清晰流畅）</source>
        <translation>15 fps (✨conseillé, net et fluide)</translation>
    </message>
    <message>
        <source>20 fps（更流畅）</source>
        <translation>20 fps (plus fluide)</translation>
    </message>
    <message>
        <source>30 fps（最流畅，高性能）</source>
        <translation>30 fps (le plus fluide, machine puissante)</translation>
    </message>
    <message>
        <source>💡 提示：15fps适合大多数场景，音视频自动同步保证流畅</source>
        <translation>💡 15fps convient à la plupart des usages, avec son synchronisé</translation>
    </message>
    <message>
        <source>禁用自适应帧率（强制保持设定帧率）</source>
        <translation>Fréquence fixe (sans adaptation automatique)</translation>
    </message>
    <message>
        <source>默认情况下，如果系统性能不足，会自动降低帧率以保证录制流畅。
启用此选项可强制保持设定的帧率，但可能导致掉帧或卡顿。
推荐：性能较好的电脑可以启用此选项以获得稳定帧率。</source>
        <translation>Par défaut, si la machine manque de puissance, la fréquence baisse automatiquement pour garder un enregistrement fluide.
Cette option impose la fréquence choisie, au risque d’images perdues ou de saccades.
Conseillé : à activer sur une machine puissante pour une fréquence stable.</translation>
    </message>
    <message>
        <source>优先使用硬件编码（推荐，降低CPU占用）</source>
        <translation>Encodage matériel de préférence (recommandé, moins de CPU)</translation>
    </message>
    <message>
        <source>如遇花屏/黑屏/启动失败，可关闭后使用兼容模式（CPU编码）</source>
        <translation>En cas d’image corrompue, d’écran noir ou d’échec au démarrage, désactivez-le pour le mode compatible (encodage processeur)</translation>
    </message>
    <message>
        <source>🔍 检测可用编码器</source>
        <translation>🔍 Détecter les encodeurs</translation>
    </message>
    <message>
        <source>录制效果</source>
        <translation>Effets d’enregistrement</translation>
    </message>
    <message>
        <source>录制时显示鼠标光标</source>
        <translation>Afficher le pointeur de la souris</translation>
    </message>
    <message>
        <source>在录制的视频中绘制鼠标光标，关闭后视频中不显示鼠标</source>
        <translation>Dessiner le pointeur dans la vidéo ; désactivé, la souris n’apparaît pas</translation>
    </message>
    <message>
        <source>录制时显示鼠标点击位置（圆圈动画）</source>
        <translation>Afficher les clics de souris (cercle animé)</translation>
    </message>
    <message>
        <source>录制时显示键盘按键（底部居中大字显示）</source>
        <translation>Touches du clavier (en grand, en bas)</translation>
    </message>
    <message>
        <source>全屏录制时显示快捷键提示窗口</source>
        <translation>Afficher l’aide des raccourcis en plein écran</translation>
    </message>
    <message>
        <source>全屏录制时显示控制工具栏（不被录入）</source>
        <translation>Barre de contrôle en plein écran (non enregistrée)</translation>
    </message>
    <message>
        <source>📸 录制时截图</source>
        <translation>📸 Capture pendant l’enregistrement</translation>
    </message>
    <message>
        <source>录制时允许截图</source>
        <translation>Autoriser la capture pendant l’enregistrement</translation>
    </message>
    <message>
        <source>💡 说明：
• ✅ 截图UI会被录制到视频中
• ✅ 适合制作软件教程
• ⚠️ 视频标注功能将不可用</source>
        <translation>💡 Remarques :
• ✅ l’interface de capture apparaît dans la vidéo
• ✅ pratique pour les tutoriels
• ⚠️ l’annotation de la vidéo est alors indisponible</translation>
    </message>
    <message>
        <source>📹 摄像头（画中画）</source>
        <translation>📹 Caméra (incrustation)</translation>
    </message>
    <message>
        <source>启用画中画（仅全屏录制）</source>
        <translation>Activer l’incrustation (plein écran seulement)</translation>
    </message>
    <message>
        <source>选择摄像头:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>请先检测摄像头</source>
        <translation>Détectez d’abord les caméras</translation>
    </message>
    <message>
        <source>🔍 检测摄像头</source>
        <translation>🔍 Détecter</translation>
    </message>
    <message>
        <source>👁️ 预览摄像头</source>
        <translation>👁️ Aperçu</translation>
    </message>
    <message>
        <source>🔉 音量控制</source>
        <translation>🔉 Volume</translation>
    </message>
    <message>
        <source>🔊 系统声音:</source>
        <translation>🔊 Son système :</translation>
    </message>
    <message>
        <source>🎤 麦克风:</source>
        <translation>🎤 Microphone :</translation>
    </message>
    <message>
        <source>未检测（点击按钮检测可用编码器）</source>
        <translation>Non détecté (cliquez sur le bouton)</translation>
    </message>
    <message>
        <source>❌ 麦克风权限未开启，请在系统设置中允许</source>
        <translation>❌ L’accès au microphone est désactivé ; autorisez-le dans les paramètres du système</translation>
    </message>
    <message>
        <source>❌ 未检测到麦克风设备</source>
        <translation>❌ Aucun microphone détecté</translation>
    </message>
    <message>
        <source>🔍 正在检测麦克风...</source>
        <translation>🔍 Détection du microphone...</translation>
    </message>
    <message>
        <source>✅ 已检测到：%1</source>
        <translation>✅ Détecté : %1</translation>
    </message>
    <message>
        <source>🎙️ 正在录音测试...</source>
        <translation>🎙️ Enregistrement de test...</translation>
    </message>
    <message>
        <source>❌ 录音测试启动失败</source>
        <translation>❌ Impossible de démarrer l’enregistrement de test</translation>
    </message>
    <message>
        <source>❌ 录音测试超时</source>
        <translation>❌ L’enregistrement de test a expiré</translation>
    </message>
    <message>
        <source>✅ 录音正常</source>
        <translation>✅ L’enregistrement fonctionne</translation>
    </message>
    <message>
        <source>⚠️ 录音无声或失败</source>
        <translation>⚠️ L’enregistrement est muet ou a échoué</translation>
    </message>
    <message>
        <source>摄像头测试失败</source>
        <translation>Échec du test de la caméra</translation>
    </message>
    <message>
        <source>无法启动摄像头！

可能原因：
1. 摄像头被其他程序占用
2. 摄像头权限不足
3. 摄像头驱动异常</source>
        <translation>Impossible de démarrer la caméra !

Causes possibles :
1. La caméra est utilisée par un autre programme
2. Autorisation insuffisante pour la caméra
3. Problème de pilote de la caméra</translation>
    </message>
    <message>
        <source>✅ 摄像头工作正常
📷 %1
📐 分辨率：%2 x %3</source>
        <translation>✅ La caméra fonctionne
📷 %1
📐 Résolution : %2 x %3</translation>
    </message>
    <message>
        <source>h264_nvenc（NVIDIA GPU加速）</source>
        <translation>h264_nvenc (accélération GPU NVIDIA)</translation>
    </message>
    <message>
        <source>h264_qsv（Intel GPU加速）</source>
        <translation>h264_qsv (accélération GPU Intel)</translation>
    </message>
    <message>
        <source>h264_amf（AMD GPU加速）</source>
        <translation>h264_amf (accélération GPU AMD)</translation>
    </message>
    <message>
        <source>libx264（CPU编码）</source>
        <translation>libx264 (encodage par le processeur)</translation>
    </message>
</context>
<context>
    <name>RegionSelector</name>
    <message>
        <source>Shift:切格式 C:复制色值</source>
        <translation>Maj : format  C : copier la couleur</translation>
    </message>
    <message>
        <source>已复制到剪贴板！</source>
        <translation>Copié dans le presse-papiers !</translation>
    </message>
    <message>
        <source>拖拽选区，C取色，Tab切换，ESC取消</source>
        <translation>Glisser pour sélectionner, C couleur, Tab changer, Échap annuler</translation>
    </message>
    <message>
        <source>Tab/滚轮切换，单击/Enter确认，ESC取消</source>
        <translation>Tab/molette changer, clic/Entrée valider, Échap annuler</translation>
    </message>
    <message>
        <source>拖拽选择区域，ESC取消</source>
        <translation>Glisser pour choisir une zone, Échap annuler</translation>
    </message>
    <message>
        <source>拖拽边框调整，ESC取消</source>
        <translation>Glisser les bords pour ajuster, Échap annuler</translation>
    </message>
    <message>
        <source>无检测</source>
        <translation>Sans détection</translation>
    </message>
    <message>
        <source>仅元素模式</source>
        <translation>Éléments seulement</translation>
    </message>
    <message>
        <source>仅窗口模式</source>
        <translation>Fenêtres seulement</translation>
    </message>
    <message>
        <source>检测模式: %1</source>
        <translation>Détection : %1</translation>
    </message>
    <message>
        <source>拖拽选区，ESC取消</source>
        <translation>Glisser pour sélectionner, Échap annuler</translation>
    </message>
    <message>
        <source>·Tab切换</source>
        <translation>· Tab changer</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>暂停录制</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>恢复鼠标穿透（按Esc）</source>
        <translation>Rendre la souris traversante (Échap)</translation>
    </message>
    <message>
        <source>直线标注</source>
        <translation>Annoter d’une ligne</translation>
    </message>
    <message>
        <source>箭头标注</source>
        <translation>Annoter d’une flèche</translation>
    </message>
    <message>
        <source>圆形标注</source>
        <translation>Annoter d’un cercle</translation>
    </message>
    <message>
        <source>矩形标注</source>
        <translation>Annoter d’un rectangle</translation>
    </message>
    <message>
        <source>撤销标注</source>
        <translation>Annuler l’annotation</translation>
    </message>
    <message>
        <source>⚪ 准备录制</source>
        <translation>⚪ Prêt à enregistrer</translation>
    </message>
    <message>
        <source>🔴 录制中</source>
        <translation>🔴 Enregistrement</translation>
    </message>
    <message>
        <source>⏸️ 已暂停</source>
        <translation>⏸️ En pause</translation>
    </message>
    <message>
        <source>恢复录制</source>
        <translation>Reprendre l’enregistrement</translation>
    </message>
    <message>
        <source>⏳ 正在处理...</source>
        <translation>⏳ Traitement...</translation>
    </message>
    <message>
        <source>恢复鼠标穿透</source>
        <translation>Rendre la souris traversante</translation>
    </message>
    <message>
        <source>拖拽选区，Tab切换，ESC取消</source>
        <translation>Glisser pour sélectionner, Tab changer, Échap annuler</translation>
    </message>
</context>
<context>
    <name>ReplyErrorText</name>
    <message>
        <source>请求无效</source>
        <translation>Requête invalide</translation>
    </message>
    <message>
        <source>认证失败</source>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>访问被拒绝</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>地址不存在</source>
        <translation>Adresse introuvable</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Délai de la requête dépassé</translation>
    </message>
    <message>
        <source>请求内容过大</source>
        <translation>Requête trop volumineuse</translation>
    </message>
    <message>
        <source>请求过于频繁</source>
        <translation>Trop de requêtes</translation>
    </message>
    <message>
        <source>服务器内部错误</source>
        <translation>Erreur interne du serveur</translation>
    </message>
    <message>
        <source>网关错误</source>
        <translation>Erreur de passerelle</translation>
    </message>
    <message>
        <source>服务暂时不可用</source>
        <translation>Service temporairement indisponible</translation>
    </message>
    <message>
        <source>网关超时</source>
        <translation>Délai de la passerelle dépassé</translation>
    </message>
    <message>
        <source>服务器出错</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <source>请求被拒绝</source>
        <translation>Requête refusée</translation>
    </message>
    <message>
        <source>服务器返回 HTTP %1（%2）</source>
        <translation>Le serveur a renvoyé HTTP %1 (%2)</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查服务地址和端口</source>
        <translation>Connexion refusée. Vérifiez l&apos;adresse et le port du service</translation>
    </message>
    <message>
        <source>服务器关闭了连接</source>
        <translation>Le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>找不到服务器，请检查服务地址</source>
        <translation>Serveur introuvable. Vérifiez l&apos;adresse du service</translation>
    </message>
    <message>
        <source>连接服务器超时</source>
        <translation>Délai de connexion au serveur dépassé</translation>
    </message>
    <message>
        <source>服务器在规定时间内没有响应</source>
        <translation>Le service n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Échec de la connexion SSL. Vérifiez le réseau</translation>
    </message>
    <message>
        <source>网络连接中断</source>
        <translation>La connexion réseau a été interrompue</translation>
    </message>
    <message>
        <source>重定向次数过多，请检查服务地址</source>
        <translation>Trop de redirections. Vérifiez l&apos;adresse du service</translation>
    </message>
    <message>
        <source>不支持的地址协议，请检查服务地址</source>
        <translation>Protocole d&apos;adresse non pris en charge. Vérifiez l&apos;adresse du service</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接</source>
        <translation>Impossible de se connecter via le serveur proxy</translation>
    </message>
    <message>
        <source>无法读取服务器的回复</source>
        <translation>Impossible de lire la réponse du serveur</translation>
    </message>
    <message>
        <source>网络连接失败（错误 %1）</source>
        <translation>Échec de la connexion réseau (erreur %1)</translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <source>下划线 (_)</source>
        <translation>Tiret bas (_)</translation>
    </message>
    <message>
        <source>短横线 (-)</source>
        <translation>Tiret (-)</translation>
    </message>
    <message>
        <source>点号 (.)</source>
        <translation>Point (.)</translation>
    </message>
    <message>
        <source>空格 ( )</source>
        <translation>Espace ( )</translation>
    </message>
    <message>
        <source>无分隔符</source>
        <translation>Sans séparateur</translation>
    </message>
    <message>
        <source>文件名前缀：</source>
        <translation>Préfixe du nom :</translation>
    </message>
    <message>
        <source>分隔符：</source>
        <translation>Séparateur :</translation>
    </message>
    <message>
        <source>日期格式：</source>
        <translation>Format de date :</translation>
    </message>
    <message>
        <source>💡 预览：</source>
        <translation>💡 Aperçu :</translation>
    </message>
    <message>
        <source>图片保存设置</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg)</source>
        <translation>Image JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>Image WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>GIF 图片 (*.gif)</source>
        <translation>Image GIF (*.gif)</translation>
    </message>
    <message>
        <source>默认保存格式：</source>
        <translation>Format par défaut :</translation>
    </message>
    <message>
        <source>图片质量：</source>
        <translation>Qualité d’image :</translation>
    </message>
    <message>
        <source>提示：仅对 JPEG 和 WebP 格式有效。质量越高，图片越清晰，文件越大。双击滑块恢复默认值（90%）。</source>
        <translation>Pour JPEG et WebP seulement. Plus la qualité est haute, plus l’image est nette et le fichier gros. Double-cliquez sur le curseur pour revenir à la valeur par défaut (90%).</translation>
    </message>
    <message>
        <source>Skarbo_截图</source>
        <translation>Skarbo_截图</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用各功能的默认前缀（如 Skarbo_screenshot）</source>
        <translation>💡 Sans préfixe, chaque fonction utilise son préfixe par défaut (par ex. Skarbo_screenshot)</translation>
    </message>
    <message>
        <source>📁 视频保存设置</source>
        <translation>📁 Fichiers vidéo</translation>
    </message>
    <message>
        <source>Skarbo_录屏</source>
        <translation>Skarbo_录屏</translation>
    </message>
    <message>
        <source>💡 前缀为空时，将使用默认前缀：Skarbo_录屏</source>
        <translation>💡 Sans préfixe, le préfixe par défaut est : Skarbo_录屏</translation>
    </message>
    <message>
        <source>历史截图管理</source>
        <translation>Historique des captures</translation>
    </message>
    <message>
        <source>不保留</source>
        <translation>Ne pas conserver</translation>
    </message>
    <message>
        <source>永久保留</source>
        <translation>Conserver toujours</translation>
    </message>
    <message>
        <source>保留一周</source>
        <translation>Conserver une semaine</translation>
    </message>
    <message>
        <source>保留一个月</source>
        <translation>Conserver un mois</translation>
    </message>
    <message>
        <source>保留三个月</source>
        <translation>Conserver trois mois</translation>
    </message>
    <message>
        <source>历史保留策略：</source>
        <translation>Conservation de l’historique :</translation>
    </message>
    <message>
        <source>💡 设置后，打开历史截图浏览时会自动在后台清理超期的截图文件</source>
        <translation>💡 Les captures expirées sont supprimées en arrière-plan à l’ouverture de l’historique</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>确认替换</source>
        <translation>Confirmer le remplacement</translation>
    </message>
    <message>
        <source>“%1”已存在。
要替换它吗？</source>
        <translation>« %1 » existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>所在文件夹：%1
替换后原来的文件将无法恢复。</source>
        <translation>Dossier : %1
Une fois remplacé, le fichier d’origine ne pourra pas être récupéré.</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>另选文件名</source>
        <translation>Choisir un autre nom</translation>
    </message>
    <message>
        <source>无法把图片写成这种格式。</source>
        <translation>L’image ne peut pas être enregistrée dans ce format.</translation>
    </message>
    <message>
        <source>磁盘空间已满。</source>
        <translation>Le disque est plein (plus d’espace disponible sur le périphérique).</translation>
    </message>
    <message>
        <source>文件超过了这个位置允许的大小。</source>
        <translation>Le fichier dépasse la taille autorisée à cet emplacement.</translation>
    </message>
    <message>
        <source>没有在这个文件夹中写入文件的权限。</source>
        <translation>Vous n’avez pas l’autorisation d’écrire des fichiers dans ce dossier.</translation>
    </message>
    <message>
        <source>这个位置是只读的（只读的磁盘或挂载），不能写入文件。</source>
        <translation>Cet emplacement est en lecture seule (disque ou montage en lecture seule) ; impossible d’y écrire des fichiers.</translation>
    </message>
    <message>
        <source>这个文件夹不存在。</source>
        <translation>Ce dossier n’existe pas.</translation>
    </message>
    <message>
        <source>原因不明。</source>
        <translation>La cause est inconnue.</translation>
    </message>
    <message>
        <source>系统的说明：%1</source>
        <translation>Message du système : %1</translation>
    </message>
    <message>
        <source>无法写入：%1
原因：%2

图片没有丢失，请另选一个位置保存。</source>
        <translation>Écriture impossible : %1
Cause : %2

L’image n’est pas perdue : choisissez un autre emplacement pour l’enregistrer.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>录制区域未设置</source>
        <translation>Zone d’enregistrement non définie</translation>
    </message>
    <message>
        <source>输出路径未设置</source>
        <translation>Chemin de sortie non défini</translation>
    </message>
    <message>
        <source>无法启动视频编码器</source>
        <translation>Impossible de démarrer l’encodeur vidéo</translation>
    </message>
    <message>
        <source>未检测到摄像头，无法启用画中画录制。
请连接摄像头后重试。</source>
        <translation>Aucune caméra détectée, incrustation impossible.
Branchez une caméra et réessayez.</translation>
    </message>
    <message>
        <source>性能警告</source>
        <translation>Avertissement de performances</translation>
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
        <translation>Vous enregistrez en plein écran sans encodeur matériel configuré.

État actuel :
• résolution : %1x%2
• encodeur : logiciel, processeur (libx264)
• résultat probable : système ralenti, images perdues

Fortement conseillé :
1. Paramètres → Enregistrement → 🔍 Détecter les encodeurs disponibles
2. mettre à jour le pilote graphique (NVIDIA/Intel/AMD)
3. ou enregistrer une zone plutôt que l’écran entier

Pour enregistrer quand même, baissez la fréquence à 15fps et la qualité à &apos;Compressée&apos;</translation>
    </message>
    <message>
        <source>处理中: %1/%2秒</source>
        <translation>Traitement : %1/%2 s</translation>
    </message>
    <message>
        <source>未获得麦克风权限，无法录制麦克风声音。

请在系统的声音设置中确认输入设备可用，并允许 Skarbo 或 ffmpeg 访问麦克风。

修改后请重启应用再试。</source>
        <translation>Pas d’accès au microphone, son du microphone non enregistré.

Vérifiez dans les réglages audio du système que l’entrée est disponible et que Skarbo ou ffmpeg peut accéder au microphone.

Redémarrez ensuite l’application et réessayez.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制已停止。已录制的内容会被保留。</source>
        <translation>L’encodeur vidéo (ffmpeg) s’est arrêté de façon inattendue, l’enregistrement est arrêté. Le contenu déjà enregistré est conservé.</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>请稍候...
组件下载完成后即可使用录屏功能。</source>
        <translation>Veuillez patienter...
L’enregistrement d’écran sera disponible à la fin du téléchargement du composant.</translation>
    </message>
    <message>
        <source>下载录制组件</source>
        <translation>Télécharger le composant d’enregistrement</translation>
    </message>
    <message>
        <source>屏幕录制功能需要下载视频编码工具（约 94MB）</source>
        <translation>L’enregistrement d’écran nécessite de télécharger un outil d’encodage vidéo (environ 94 Mo)</translation>
    </message>
    <message>
        <source>只需下载一次，之后可离线使用

下载期间可以继续使用其他功能，下载完成后会通知您。</source>
        <translation>Un seul téléchargement, ensuite utilisable hors ligne

Les autres fonctions restent disponibles pendant le téléchargement ; vous serez averti à la fin.</translation>
    </message>
    <message>
        <source>立即下载</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message>
        <source>稍后下载</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>没有录制任何帧</source>
        <translation>Aucune image enregistrée</translation>
    </message>
    <message>
        <source>视频分段合并失败</source>
        <translation>Échec de la fusion des segments vidéo</translation>
    </message>
    <message>
        <source>

已录制的分段保存在：
%1</source>
        <translation>

Les segments enregistrés sont dans :
%1</translation>
    </message>
    <message>
        <source>视频文件生成失败</source>
        <translation>Échec de la création du fichier vidéo</translation>
    </message>
    <message>
        <source>视频处理失败</source>
        <translation>Échec du traitement de la vidéo</translation>
    </message>
    <message>
        <source>正在处理视频...</source>
        <translation>Traitement de la vidéo...</translation>
    </message>
    <message>
        <source>处理完成</source>
        <translation>Traitement terminé</translation>
    </message>
    <message>
        <source>处理失败</source>
        <translation>Échec du traitement</translation>
    </message>
    <message>
        <source>正在转码GIF...</source>
        <translation>Conversion en GIF...</translation>
    </message>
    <message>
        <source>无法启动GIF转码</source>
        <translation>Impossible de lancer la conversion en GIF</translation>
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
        <translation>Échec de la conversion en GIF : mémoire insuffisante

Conseils :
1. limiter l’enregistrement à 60 secondes
2. baisser la résolution
3. fermer les programmes gourmands en mémoire
4. utiliser MP4 au lieu de GIF</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>GIF转码失败：参数错误

可能是视频格式不兼容，请尝试重新录制</source>
        <translation>Échec de la conversion en GIF : paramètre incorrect

Le format vidéo est peut-être incompatible ; réessayez d’enregistrer</translation>
    </message>
    <message>
        <source>GIF转码失败

错误代码: %1</source>
        <translation>Échec de la conversion en GIF

Code d’erreur : %1</translation>
    </message>
    <message>
        <source>GIF转码失败：输出文件为空</source>
        <translation>Échec de la conversion en GIF : fichier de sortie vide</translation>
    </message>
    <message>
        <source>GIF转码完成</source>
        <translation>Conversion en GIF terminée</translation>
    </message>
    <message>
        <source>GIF转码失败</source>
        <translation>Échec de la conversion en GIF</translation>
    </message>
    <message>
        <source>正在处理音视频...</source>
        <translation>Traitement du son et de la vidéo...</translation>
    </message>
    <message>
        <source>正在处理双音频混合...</source>
        <translation>Mixage des deux pistes audio...</translation>
    </message>
    <message>
        <source>视频处理完成</source>
        <translation>Traitement de la vidéo terminé</translation>
    </message>
    <message>
        <source>摄像头预热失败，无法开启画中画录制。</source>
        <translation>La caméra n’a pas pu se préparer ; l’enregistrement avec incrustation ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>无法启动摄像头，画中画录制失败。
请检查摄像头是否被其他程序占用。</source>
        <translation>Impossible de démarrer la caméra ; l’enregistrement avec incrustation a échoué.
Vérifiez qu’aucun autre programme n’utilise la caméra.</translation>
    </message>
    <message>
        <source>摄像头启动失败，无法开启画中画录制。
请检查摄像头是否被其他程序占用。</source>
        <translation>La caméra n’a pas démarré ; l’enregistrement avec incrustation ne peut pas démarrer.
Vérifiez qu’aucun autre programme n’utilise la caméra.</translation>
    </message>
    <message>
        <source>

没有可以保留的录制内容。</source>
        <translation>

Aucun contenu enregistré n&apos;a pu être conservé.</translation>
    </message>
    <message>
        <source>

已录制的视频（%1 秒）保存在：
%2</source>
        <translation>

La vidéo enregistrée (%1 s) est conservée dans :
%2</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制已停止。已录制的内容会被保留。</source>
        <translation>Le disque est plein : la vidéo ne peut plus être écrite, l’enregistrement a été arrêté. Ce qui a été enregistré est conservé.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存：只保存了 %1 秒，共录制 %2 秒。</source>
        <translation>L’encodeur vidéo (ffmpeg) n’a pas répondu à l’arrêt, la fin de l’enregistrement n’a pas été sauvegardée : seules %1 s sur les %2 s enregistrées ont été conservées.</translation>
    </message>
    <message>
        <source>磁盘空间已满。
%1</source>
        <translation>Le disque est plein.
%1</translation>
    </message>
    <message>
        <source>已保存 %1 秒，共录制 %2 秒。</source>
        <translation>%1 s enregistrées sur les %2 s filmées.</translation>
    </message>
    <message>
        <source>共录制 %1 秒。</source>
        <translation>%1 s ont été filmées.</translation>
    </message>
    <message>
        <source>磁盘空间已满，视频无法继续写入，录制提前结束。</source>
        <translation>Le disque est plein : la vidéo ne pouvait plus être écrite, l’enregistrement s’est donc arrêté plus tôt.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）意外退出，录制提前结束。</source>
        <translation>L’encodeur vidéo (ffmpeg) s’est arrêté de façon inattendue, l’enregistrement s’est donc arrêté plus tôt.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）停止时没有响应，录制的结尾没有保存。</source>
        <translation>L’encodeur vidéo (ffmpeg) n’a pas répondu à l’arrêt : la fin de l’enregistrement n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>磁盘空间已满，录制的结尾没有写入。</source>
        <translation>Le disque est plein : la fin de l’enregistrement n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>视频编码器（ffmpeg）出错，录制的结尾没有保存。</source>
        <translation>L’encodeur vidéo (ffmpeg) a échoué : la fin de l’enregistrement n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>

录制的视频暂时无法读取，已保留在：
%1</source>
        <translation>

La vidéo enregistrée ne peut pas être lue pour l’instant ; elle est conservée dans :
%1</translation>
    </message>
    <message>
        <source>音视频混合失败</source>
        <translation>Échec du mixage de l’audio et de la vidéo</translation>
    </message>
    <message>
        <source>录制区域已不在任何显示器上（显示器已断开或分辨率已改变），录制已自动停止。</source>
        <translation>La zone enregistrée n&apos;est plus sur aucun écran (un écran a été débranché ou sa résolution a changé) : l&apos;enregistrement a été arrêté.</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditWindow</name>
    <message>
        <source>序号已重置为 1</source>
        <translation>Numérotation remise à 1</translation>
    </message>
    <message>
        <source>粗细: %1px</source>
        <translation>Épaisseur : %1px</translation>
    </message>
    <message>
        <source>OCR 正在处理中</source>
        <translation>OCR en cours</translation>
    </message>
    <message>
        <source>上一轮文字识别尚未完成，请稍候再试。</source>
        <translation>La reconnaissance de texte précédente n’est pas terminée, réessayez dans un instant.</translation>
    </message>
    <message>
        <source>下载 OCR 模型</source>
        <translation>Télécharger le modèle OCR</translation>
    </message>
    <message>
        <source>OCR 文字识别功能需要下载模型文件（约 18MB）</source>
        <translation>La reconnaissance de texte OCR nécessite de télécharger un modèle (environ 18 Mo)</translation>
    </message>
    <message>
        <source>OCR 文字识别功能暂时无法使用</source>
        <translation>La reconnaissance de texte OCR est momentanément indisponible</translation>
    </message>
    <message>
        <source>❌ 识别失败：</source>
        <translation>❌ Échec de la reconnaissance : </translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置</source>
        <translation>❌ Quota de reconnaissance en ligne épuisé, renouvelé demain</translation>
    </message>
    <message>
        <source>OCR 识别失败</source>
        <translation>Échec de la reconnaissance OCR</translation>
    </message>
    <message>
        <source>❌ 未识别到文字</source>
        <translation>❌ Aucun texte reconnu</translation>
    </message>
    <message>
        <source>功能不可用</source>
        <translation>Fonction indisponible</translation>
    </message>
    <message>
        <source>二维码/条形码识别功能需要 libzbar.so.0。
请确保该文件位于程序目录中。</source>
        <translation>La reconnaissance de QR codes et codes-barres nécessite libzbar.so.0.
Vérifiez que ce fichier se trouve dans le dossier du programme.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Résultat de la reconnaissance</translation>
    </message>
    <message>
        <source>未检测到二维码或条形码。</source>
        <translation>Aucun QR code ni code-barres détecté.</translation>
    </message>
    <message>
        <source>LaTeX公式提取</source>
        <translation>Extraction de formule LaTeX</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Quota gratuit du jour épuisé, renouvelé demain</translation>
    </message>
    <message>
        <source>表格提取</source>
        <translation>Extraction de tableau</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Échec de la traduction</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Données de capture non valides, recommencez la capture.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR en cours, réessayez dans un instant</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，翻译失败，明日重置</source>
        <translation>❌ Quota de reconnaissance en ligne épuisé, traduction impossible ; renouvelé demain</translation>
    </message>
    <message>
        <source>OCR 识别完成</source>
        <translation>Reconnaissance OCR terminée</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Aucun texte reconnu</translation>
    </message>
    <message>
        <source>✅ 识别文本已复制到剪贴板</source>
        <translation>✅ Texte reconnu copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>已自动切换</source>
        <translation>Basculement automatique</translation>
    </message>
    <message>
        <source>Skarbo AI 额度已用完，已切换到本地 OCR</source>
        <translation>Quota Skarbo AI épuisé, passage à l’OCR local</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 不可用，降级失败</source>
        <translation>❌ OCR local indisponible, repli impossible</translation>
    </message>
    <message>
        <source>降级失败</source>
        <translation>Repli impossible</translation>
    </message>
    <message>
        <source>本地 OCR 不可用</source>
        <translation>OCR local indisponible</translation>
    </message>
    <message>
        <source>❌ 本地 OCR 失败：</source>
        <translation>❌ Échec de l’OCR local : </translation>
    </message>
    <message>
        <source>❌ </source>
        <translation>❌ </translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Résultat de la traduction</translation>
    </message>
    <message>
        <source>❌ OCR 额度已用完且本地 OCR 不可用</source>
        <translation>❌ Quota OCR épuisé et OCR local indisponible</translation>
    </message>
    <message>
        <source>
⚠ 云端翻译配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Quota de traduction en ligne épuisé ; résultat de l’OCR local affiché, renouvelé demain</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Résultat de l’analyse</translation>
    </message>
    <message>
        <source>
⚠ 云端解读配额已用完，已显示本地 OCR 识别结果，明日重置</source>
        <translation>
⚠ Quota d’analyse en ligne épuisé ; résultat de l’OCR local affiché, renouvelé demain</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Analyse LLM</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，解读失败，明日重置</source>
        <translation>❌ Quota de reconnaissance en ligne épuisé, analyse impossible ; renouvelé demain</translation>
    </message>
    <message>
        <source>
⚠ 已开始新的 AI 请求，此窗口的请求已停止</source>
        <translation>
⚠ Une nouvelle requête IA a pris le relais ; la requête de cette fenêtre a été arrêtée</translation>
    </message>
    <message>
        <source>文字超出截图范围：图片中只保留开头放得下的部分，以“…”结尾</source>
        <translation>Le texte dépasse de la capture : l’image n’en garde que le début qui tient, terminé par « … »</translation>
    </message>
</context>
<context>
    <name>ScreenshotSettingsWidget</name>
    <message>
        <source>截图设置</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>遮罩透明度：</source>
        <translation>Transparence du masque :</translation>
    </message>
    <message>
        <source>无（不框选）</source>
        <translation>Aucune (pas de cadre)</translation>
    </message>
    <message>
        <source>仅窗口模式（快速）</source>
        <translation>Fenêtres seulement (rapide)</translation>
    </message>
    <message>
        <source>仅元素模式（精细）</source>
        <translation>Éléments seulement (précis)</translation>
    </message>
    <message>
        <source>窗口检测：</source>
        <translation>Détection des fenêtres :</translation>
    </message>
    <message>
        <source>全屏截图（按快捷键直接截取整个屏幕）</source>
        <translation>Capture plein écran (le raccourci capture tout l’écran)</translation>
    </message>
    <message>
        <source>启用后，按下截图快捷键将直接截取整个屏幕，
而不是显示区域选择工具。</source>
        <translation>Le raccourci de capture capture alors tout l’écran
au lieu d’afficher l’outil de sélection de zone.</translation>
    </message>
    <message>
        <source>允许跨屏截图</source>
        <translation>Capture sur plusieurs écrans</translation>
    </message>
    <message>
        <source>启用后，截图区域可跨越多个屏幕。
关闭时，只能在鼠标所在的屏幕上截图（推荐多屏不同缩放比例时关闭）。</source>
        <translation>La zone capturée peut alors s’étendre sur plusieurs écrans.
Sinon, seul l’écran sous la souris est capturé (à désactiver si les écrans ont des échelles différentes).</translation>
    </message>
    <message>
        <source>自由选区</source>
        <translation>Sélection libre</translation>
    </message>
    <message>
        <source>固定比例</source>
        <translation>Proportions fixes</translation>
    </message>
    <message>
        <source>固定尺寸（印章模式）</source>
        <translation>Taille fixe (tampon)</translation>
    </message>
    <message>
        <source>选区模式：</source>
        <translation>Mode de sélection :</translation>
    </message>
    <message>
        <source>自由选区：自由拖拽选择任意大小
固定比例：拖拽时保持宽高比
固定尺寸：点击即放置固定大小的截图框</source>
        <translation>Sélection libre : faire glisser pour n’importe quelle taille
Proportions fixes : les proportions sont conservées en glissant
Taille fixe : un clic pose un cadre de taille fixe</translation>
    </message>
    <message>
        <source>1:1（正方形）</source>
        <translation>1:1 (carré)</translation>
    </message>
    <message>
        <source>9:16（竖屏）</source>
        <translation>9:16 (portrait)</translation>
    </message>
    <message>
        <source>16:9（横屏）</source>
        <translation>16:9 (paysage)</translation>
    </message>
    <message>
        <source>比例：</source>
        <translation>Proportions :</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>尺寸：</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>选择预设尺寸或输入自定义尺寸</source>
        <translation>Choisir une taille prédéfinie ou saisir une taille personnalisée</translation>
    </message>
    <message>
        <source>启用拾色器</source>
        <translation>Activer la pipette</translation>
    </message>
    <message>
        <source>启用后，截图时可以点击屏幕拾取颜色。
拾取的颜色会显示在截图的左上角。</source>
        <translation>Pendant la capture, un clic relève une couleur à l’écran.
La couleur relevée s’affiche en haut à gauche de la capture.</translation>
    </message>
    <message>
        <source>复制后关闭窗口</source>
        <translation>Fermer après la copie</translation>
    </message>
    <message>
        <source>启用后，按 Ctrl+C 或点击复制按钮时自动关闭窗口</source>
        <translation>La fenêtre se ferme après Ctrl+C ou le bouton Copier</translation>
    </message>
    <message>
        <source>双击复制截图且关闭窗口</source>
        <translation>Double-clic : copier et fermer</translation>
    </message>
    <message>
        <source>启用后，在截图区域内双击会自动复制截图到剪贴板并关闭窗口</source>
        <translation>Un double-clic dans la zone copie la capture dans le presse-papiers et ferme la fenêtre</translation>
    </message>
    <message>
        <source>截图保存提示窗口</source>
        <translation>Avis de capture enregistrée</translation>
    </message>
    <message>
        <source>启用后，截图保存成功时显示系统通知</source>
        <translation>Une notification système s’affiche quand une capture est enregistrée</translation>
    </message>
    <message>
        <source>调整 HDR 截图的整体亮度

• 100%：默认亮度
• &lt;100%：降低亮度（解决过曝）
• &gt;100%：提高亮度（解决偏暗）

双击滑块恢复默认值</source>
        <translation>Régler la luminosité globale des captures HDR

• 100% : luminosité par défaut
• &lt;100% : plus sombre (contre la surexposition)
• &gt;100% : plus clair (contre la sous-exposition)

Double-cliquez sur le curseur pour revenir à la valeur par défaut</translation>
    </message>
    <message>
        <source>HDR曝光补偿：</source>
        <translation>Correction d’exposition HDR :</translation>
    </message>
    <message>
        <source>贴图设置</source>
        <translation>Images épinglées</translation>
    </message>
    <message>
        <source>隐藏贴图边框（不显示蓝色发光边框）</source>
        <translation>Masquer le cadre des images épinglées (sans halo bleu)</translation>
    </message>
    <message>
        <source>启用后，创建的贴图窗口将不显示蓝色发光边框效果。</source>
        <translation>Les nouvelles images épinglées n’ont plus de cadre lumineux bleu.</translation>
    </message>
    <message>
        <source>大图自动缩放（超过屏幕70%时缩放）</source>
        <translation>Réduire les grandes images (au-delà de 70% de l’écran)</translation>
    </message>
    <message>
        <source>启用后，当贴图尺寸超过屏幕70%时，
会自动缩放并居中显示。</source>
        <translation>Une image épinglée plus grande que 70% de l’écran
est réduite et centrée automatiquement.</translation>
    </message>
    <message>
        <source>图像处理</source>
        <translation>Traitement d’image</translation>
    </message>
    <message>
        <source>启用 OCR 索引（可通过文字搜索历史截图）</source>
        <translation>Activer l’index OCR (rechercher l’historique par le texte)</translation>
    </message>
    <message>
        <source>启用后，每次截图会在后台进行 OCR 识别，
提取图片中的文字并建立索引。</source>
        <translation>Chaque capture passe par l’OCR en arrière-plan
pour extraire son texte et l’indexer.</translation>
    </message>
    <message>
        <source>裁剪容差：</source>
        <translation>Tolérance :</translation>
    </message>
    <message>
        <source>裁剪纯色边框时的颜色容差
值越大，裁剪越宽松</source>
        <translation>Tolérance de couleur lors du rognage des bords unis
Plus la valeur est haute, plus le rognage est large</translation>
    </message>
    <message>
        <source>裁剪边距：</source>
        <translation>Marge :</translation>
    </message>
    <message>
        <source>裁剪后在内容周围保留的边距</source>
        <translation>Marge conservée autour du contenu après le rognage</translation>
    </message>
    <message>
        <source>水印设置</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>输入水印文字</source>
        <translation>Saisir le texte du filigrane</translation>
    </message>
    <message>
        <source>水印文字：</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>点击选择水印颜色（支持透明度）</source>
        <translation>Cliquer pour choisir la couleur du filigrane (transparence possible)</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>左上角</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>右上角</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>左下角</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>右下角</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>平铺（倾斜45°）</source>
        <translation>Mosaïque (inclinée à 45°)</translation>
    </message>
    <message>
        <source>位置：</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>边距：</source>
        <translation>Marge :</translation>
    </message>
    <message>
        <source>平铺间距：</source>
        <translation>Écart :</translation>
    </message>
    <message>
        <source>同时添加日期时间</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>时间格式：</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>工具栏按钮</source>
        <translation>Boutons de la barre d’outils</translation>
    </message>
    <message>
        <source>取消勾选可隐藏工具栏上对应按钮，使界面更简洁。
保存、复制、关闭按钮始终显示。</source>
        <translation>Décochez pour masquer un bouton de la barre d’outils et l’alléger.
Enregistrer, Copier et Fermer restent toujours visibles.</translation>
    </message>
    <message>
        <source>绘图工具：</source>
        <translation>Outils de dessin :</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Ligne brisée</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>功能按钮：</source>
        <translation>Boutons de fonction :</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>裁剪边框</source>
        <translation>Rognage</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>二维码识别</source>
        <translation>Codes QR</translation>
    </message>
    <message>
        <source>AI下拉菜单</source>
        <translation>Menu IA</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>AI功能独立按钮（勾选后直接显示在工具栏上）：</source>
        <translation>Boutons d’IA dans la barre d’outils :</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Texte (OCR)</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>LaTeX公式</source>
        <translation>Formule LaTeX</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Analyse LLM</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>Conversation IA</translation>
    </message>
    <message>
        <source>选择水印颜色</source>
        <translation>Choisir la couleur du filigrane</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>ScreenshotTool</name>
    <message>
        <source>未找到</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG图片 (*.jpg)</source>
        <translation>Image JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>WebP图片 (*.webp)</source>
        <translation>Image WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP图片 (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Enregistrer la capture</translation>
    </message>
    <message>
        <source>保存截图失败！</source>
        <translation>Échec de la sauvegarde de la capture !</translation>
    </message>
    <message>
        <source>截图已保存</source>
        <translation>Capture enregistrée</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Enregistrée : %1</translation>
    </message>
    <message>
        <source>截图保存成功</source>
        <translation>Capture enregistrée</translation>
    </message>
    <message>
        <source>❌ 云端识别配额已用完，明日重置
如需离线使用请勾选「仅本地服务」</source>
        <translation>❌ Quota de reconnaissance en ligne épuisé, renouvelé demain
Pour travailler hors ligne, cochez « Services locaux uniquement »</translation>
    </message>
    <message>
        <source>翻译失败</source>
        <translation>Échec de la traduction</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试。</source>
        <translation>Données de capture non valides, recommencez la capture.</translation>
    </message>
    <message>
        <source>⏳ OCR 正在处理中，请稍候重试</source>
        <translation>⏳ OCR en cours, réessayez dans un instant</translation>
    </message>
    <message>
        <source>保存贴图</source>
        <translation>Enregistrer l’image épinglée</translation>
    </message>
    <message>
        <source>保存贴图失败！</source>
        <translation>Échec de l’enregistrement de l’image épinglée !</translation>
    </message>
</context>
<context>
    <name>ScreenshotToolbar</name>
    <message>
        <source>切换到录制模式</source>
        <translation>Passer en mode enregistrement</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Ligne brisée</translation>
    </message>
    <message>
        <source>撤销 (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>裁剪纯色边框</source>
        <translation>Rogner les bords unis</translation>
    </message>
    <message>
        <source>滚动截图 (右键: 手动滚动)</source>
        <translation>Capture défilante (clic droit : défilement manuel)</translation>
    </message>
    <message>
        <source>识别二维码/条形码</source>
        <translation>Reconnaître un QR code/code-barres</translation>
    </message>
    <message>
        <source>添加/取消水印
选中：显示水印
取消：隐藏水印</source>
        <translation>Ajouter/retirer le filigrane
Coché : filigrane visible
Décoché : filigrane masqué</translation>
    </message>
    <message>
        <source>点击下拉箭头选择其他功能</source>
        <translation>Cliquez sur la flèche pour d’autres fonctions</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>复制 (Ctrl+C)</source>
        <translation>Copier (Ctrl+C)</translation>
    </message>
    <message>
        <source>关闭 (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>切换录制范围：区域/全屏</source>
        <translation>Changer la portée : zone/plein écran</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>切换录制格式：视频/GIF</source>
        <translation>Changer le format : vidéo/GIF</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>文字识别 (%1)</source>
        <translation>Reconnaissance de texte (%1)</translation>
    </message>
    <message>
        <source>翻译 (%1)</source>
        <translation>Traduire (%1)</translation>
    </message>
    <message>
        <source>提取表格 (%1)</source>
        <translation>Extraire un tableau (%1)</translation>
    </message>
    <message>
        <source>提取LaTeX公式 (%1)</source>
        <translation>Extraire une formule LaTeX (%1)</translation>
    </message>
    <message>
        <source>LLM解读 (%1)</source>
        <translation>Analyse LLM (%1)</translation>
    </message>
    <message>
        <source>AI对话 (%1)</source>
        <translation>Conversation IA (%1)</translation>
    </message>
    <message>
        <source>贴图 (%1)</source>
        <translation>Épingler (%1)</translation>
    </message>
    <message>
        <source>LLM翻译 (%1)</source>
        <translation>Traduction LLM (%1)</translation>
    </message>
    <message>
        <source>切换到截图模式</source>
        <translation>Passer en mode capture</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LLM翻译</source>
        <translation>Traduction LLM</translation>
    </message>
    <message>
        <source>提取表格</source>
        <translation>Extraire un tableau</translation>
    </message>
    <message>
        <source>提取LaTeX公式</source>
        <translation>Extraire une formule LaTeX</translation>
    </message>
    <message>
        <source>LLM解读</source>
        <translation>Analyse LLM</translation>
    </message>
    <message>
        <source>AI对话</source>
        <translation>Conversation IA</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>序号标注 [下一个: %1] (再次点击重置)</source>
        <translation>Numéros [suivant : %1] (cliquer à nouveau pour réinitialiser)</translation>
    </message>
    <message>
        <source>自动滚动截图</source>
        <translation>Capture défilante automatique</translation>
    </message>
    <message>
        <source>手动滚动截图</source>
        <translation>Capture défilante manuelle</translation>
    </message>
    <message>
        <source>🌐翻译 (%1)</source>
        <translation>🌐Traduire (%1)</translation>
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
        <translation>📊Tableau(%1)</translation>
    </message>
    <message>
        <source>🧮LaTeX(%1)</source>
        <translation>🧮LaTeX(%1)</translation>
    </message>
    <message>
        <source>💡解读(%1)</source>
        <translation>💡Analyse(%1)</translation>
    </message>
    <message>
        <source>💬AI对话(%1)</source>
        <translation>💬Conversation IA(%1)</translation>
    </message>
    <message>
        <source>⚙ 设为默认操作</source>
        <translation>⚙ Définir comme action par défaut</translation>
    </message>
    <message>
        <source>翻译(%1)</source>
        <translation>Traduire(%1)</translation>
    </message>
    <message>
        <source>表格(%1)</source>
        <translation>Tableau(%1)</translation>
    </message>
    <message>
        <source>LaTeX(%1)</source>
        <translation>LaTeX(%1)</translation>
    </message>
    <message>
        <source>解读(%1)</source>
        <translation>Analyse(%1)</translation>
    </message>
    <message>
        <source>AI对话(%1)</source>
        <translation>Conversation IA(%1)</translation>
    </message>
    <message>
        <source>序号标注</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>滚动截图</source>
        <translation>Capture défilante</translation>
    </message>
    <message>
        <source>文字识别</source>
        <translation>Reconnaissance de texte</translation>
    </message>
    <message>
        <source>添加/取消水印</source>
        <translation>Ajouter/retirer le filigrane</translation>
    </message>
    <message>
        <source>选择其他功能</source>
        <translation>Choisir une autre fonction</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>贴图</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ScrollingBorderWindow</name>
    <message>
        <source>滚轮扩展 ↕</source>
        <translation>Étendre à la molette ↕</translation>
    </message>
    <message>
        <source>滚动区域</source>
        <translation>Zone de défilement</translation>
    </message>
</context>
<context>
    <name>ScrollingCapture</name>
    <message>
        <source>请手动滚动页面...</source>
        <translation>Faites défiler la page à la main...</translation>
    </message>
    <message>
        <source>%1 高度: %2 px</source>
        <translation>%1 Hauteur : %2 px</translation>
    </message>
    <message>
        <source>手动模式</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>正在滚动截图...</source>
        <translation>Capture défilante en cours...</translation>
    </message>
    <message>
        <source>停止滚动截图 (Enter)</source>
        <translation>Arrêter la capture défilante (Entrée)</translation>
    </message>
    <message>
        <source>滚轮扩展区域 ↑↓微调 (Enter完成)</source>
        <translation>Molette pour étendre la zone, ↑↓ ajuster (Entrée pour finir)</translation>
    </message>
    <message>
        <source>完成截图 (Enter)</source>
        <translation>Terminer la capture (Entrée)</translation>
    </message>
    <message>
        <source>已扩展 %1 px (Enter完成)</source>
        <translation>Étendue de %1 px (Entrée pour finir)</translation>
    </message>
    <message>
        <source>请将鼠标移回滚动区域上以继续</source>
        <translation>Ramenez le pointeur sur la zone de défilement pour continuer</translation>
    </message>
    <message>
        <source>请将鼠标移到滚动区域上开始截图（Esc 取消）</source>
        <translation>Placez le pointeur sur la zone de défilement pour commencer (Échap annule)</translation>
    </message>
</context>
<context>
    <name>ServiceConnectionTester</name>
    <message>
        <source>测试中...</source>
        <translation>Test...</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>测试失败</source>
        <translation>Échec du test</translation>
    </message>
    <message>
        <source>测试成功</source>
        <translation>Test réussi</translation>
    </message>
    <message>
        <source>请先输入百度 API Key 和 Secret Key！</source>
        <translation>Saisissez d’abord la clé API et la clé secrète Baidu !</translation>
    </message>
    <message>
        <source>连接失败：
%1</source>
        <translation>Échec de la connexion :
%1</translation>
    </message>
    <message>
        <source>百度 OCR API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Connexion à l’API Baidu OCR réussie !
La configuration est valide et utilisable.</translation>
    </message>
    <message>
        <source>百度表格识别 API 连接成功！
配置有效，可以正常使用。</source>
        <translation>Connexion à l’API de reconnaissance de tableaux Baidu réussie !
La configuration est valide et utilisable.</translation>
    </message>
    <message>
        <source>百度 API 返回错误：
%1</source>
        <translation>L’API Baidu a renvoyé une erreur :
%1</translation>
    </message>
    <message>
        <source>无法解析 API 响应，请检查配置。</source>
        <translation>Réponse de l’API illisible, vérifiez la configuration.</translation>
    </message>
    <message>
        <source>未找到对应的服务配置</source>
        <translation>Configuration du service introuvable</translation>
    </message>
    <message>
        <source>请先填写 API Key</source>
        <translation>Renseignez d’abord la clé API</translation>
    </message>
    <message>
        <source>请先输入 API Key！</source>
        <translation>Saisissez d’abord la clé API !</translation>
    </message>
    <message>
        <source>请先填写 Base URL</source>
        <translation>Renseignez d’abord la Base URL</translation>
    </message>
    <message>
        <source>请先输入 Base URL！</source>
        <translation>Saisissez d’abord la Base URL !</translation>
    </message>
    <message>
        <source>连接超时，请检查网络和API配置。</source>
        <translation>Délai de connexion dépassé, vérifiez le réseau et la configuration de l’API.</translation>
    </message>
    <message>
        <source>网络错误: %1

请检查网络连接和API配置。</source>
        <translation>Erreur réseau : %1

Vérifiez la connexion réseau et la configuration de l’API.</translation>
    </message>
    <message>
        <source>服务 &quot;%1&quot; 连接测试成功！

API Key: %2
Base URL: %3
Model: %4</source>
        <translation>Test de connexion du service &quot;%1&quot; réussi !

API Key : %2
Base URL : %3
Model : %4</translation>
    </message>
    <message>
        <source>HTTP状态码: %1

请检查API配置是否正确。</source>
        <translation>Code d’état HTTP : %1

Vérifiez que la configuration de l’API est correcte.</translation>
    </message>
    <message>
        <source>API 返回错误：
%1</source>
        <translation>L’API a renvoyé une erreur :
%1</translation>
    </message>
    <message>
        <source>「%1」连接成功！
配置有效，可以正常使用。</source>
        <translation>Connexion à « %1 » réussie !
La configuration est valide et utilisable.</translation>
    </message>
</context>
<context>
    <name>SkarboAIService</name>
    <message>
        <source>图片过大，请裁剪或压缩后重试</source>
        <translation>Image trop grande, rognez-la ou compressez-la puis réessayez</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Trop de requêtes, réessayez plus tard</translation>
    </message>
    <message>
        <source>请使用 Skarbo 客户端访问</source>
        <translation>Utilisez le client Skarbo pour accéder au service</translation>
    </message>
    <message>
        <source>设备标识无效，请重启应用后重试</source>
        <translation>Identifiant d’appareil non valide, redémarrez l’application et réessayez</translation>
    </message>
    <message>
        <source>服务繁忙，请稍后再试</source>
        <translation>Service occupé, réessayez plus tard</translation>
    </message>
    <message>
        <source>当前网络环境设备数过多，请稍后再试</source>
        <translation>Trop d’appareils sur ce réseau, réessayez plus tard</translation>
    </message>
    <message>
        <source>今日免费额度已用完，明日重置</source>
        <translation>Quota gratuit du jour épuisé, renouvelé demain</translation>
    </message>
    <message>
        <source>设备未注册，正在自动注册...</source>
        <translation>Appareil non enregistré, enregistrement automatique...</translation>
    </message>
    <message>
        <source>需要重新验证设备，正在自动验证...</source>
        <translation>Nouvelle vérification de l’appareil nécessaire, vérification automatique...</translation>
    </message>
    <message>
        <source>设备验证失败，请重启应用后重试</source>
        <translation>Échec de la vérification de l’appareil, redémarrez l’application et réessayez</translation>
    </message>
    <message>
        <source>服务器错误: HTTP %1</source>
        <translation>Erreur du serveur : HTTP %1</translation>
    </message>
    <message>
        <source>无法连接到 Skarbo AI 服务，请检查服务是否运行</source>
        <translation>Impossible de joindre le service Skarbo AI, vérifiez qu’il fonctionne</translation>
    </message>
    <message>
        <source>找不到服务器地址</source>
        <translation>Adresse du serveur introuvable</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Délai de requête dépassé</translation>
    </message>
    <message>
        <source>网络错误: %1</source>
        <translation>Erreur réseau : %1</translation>
    </message>
    <message>
        <source>网络错误，设备验证将稍后重试</source>
        <translation>Erreur réseau, la vérification de l’appareil sera retentée plus tard</translation>
    </message>
    <message>
        <source>设备验证失败</source>
        <translation>Échec de la vérification de l’appareil</translation>
    </message>
    <message>
        <source>截图数据无效，请重新截图后再试</source>
        <translation>Données de capture non valides, recommencez la capture</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Échec de la reconnaissance</translation>
    </message>
    <message>
        <source>表格提取失败</source>
        <translation>Échec de l’extraction du tableau</translation>
    </message>
    <message>
        <source>未能识别到表格，请确保图片中包含清晰的表格</source>
        <translation>Aucun tableau reconnu ; l’image doit contenir un tableau net</translation>
    </message>
    <message>
        <source>未能识别到公式</source>
        <translation>Aucune formule reconnue</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>请求失败: %1</source>
        <translation>Échec de la requête : %1</translation>
    </message>
    <message>
        <source>AI 对话出错，请稍后重试</source>
        <translation>Erreur de la conversation IA, réessayez plus tard</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>Le serveur a fermé la connexion, réessayez plus tard</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Échec de la connexion SSL, vérifiez l’environnement réseau</translation>
    </message>
    <message>
        <source>服务器返回的内容无法识别，请稍后重试</source>
        <translation>La réponse du serveur est illisible, réessayez plus tard</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>Impossible de lire la réponse du serveur. Réessayez plus tard</translation>
    </message>
</context>
<context>
    <name>StickyNoteWindow</name>
    <message>
        <source>透明度 %1%</source>
        <translation>Opacité %1%</translation>
    </message>
    <message>
        <source>✅ 确认裁剪</source>
        <translation>✅ Valider le rognage</translation>
    </message>
    <message>
        <source>❌ 取消裁剪</source>
        <translation>❌ Annuler le rognage</translation>
    </message>
    <message>
        <source>✏️ 编辑</source>
        <translation>✏️ Modifier</translation>
    </message>
    <message>
        <source>💾 保存</source>
        <translation>💾 Enregistrer</translation>
    </message>
    <message>
        <source>📋 复制</source>
        <translation>📋 Copier</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ Rogner</translation>
    </message>
    <message>
        <source>🔄 旋转</source>
        <translation>🔄 Rotation</translation>
    </message>
    <message>
        <source>↩️ 向左旋转 90°</source>
        <translation>↩️ Rotation 90° à gauche</translation>
    </message>
    <message>
        <source>↪️ 向右旋转 90°</source>
        <translation>↪️ Rotation 90° à droite</translation>
    </message>
    <message>
        <source>🪞 镜像</source>
        <translation>🪞 Miroir</translation>
    </message>
    <message>
        <source>👁 透明度</source>
        <translation>👁 Opacité</translation>
    </message>
    <message>
        <source>100% (不透明)</source>
        <translation>100% (opaque)</translation>
    </message>
    <message>
        <source>💡 提示: Ctrl+滚轮 微调</source>
        <translation>💡 Astuce : Ctrl+molette pour un réglage fin</translation>
    </message>
    <message>
        <source>❌ 关闭</source>
        <translation>❌ Fermer</translation>
    </message>
</context>
<context>
    <name>StreamLineBuffer</name>
    <message>
        <source>回复中的一行超过 %1 MB，已停止接收</source>
        <translation>Une ligne de la réponse dépasse %1 Mo ; réception arrêtée</translation>
    </message>
    <message>
        <source>回复超过 %1 MB，已停止接收</source>
        <translation>La réponse dépasse %1 Mo ; réception arrêtée</translation>
    </message>
</context>
<context>
    <name>StylePopover</name>
    <message>
        <source>红</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>品红</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>浅粉</source>
        <translation>Rose pâle</translation>
    </message>
    <message>
        <source>深灰</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>细</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>粗</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>马赛克：刷子</source>
        <translation>Mosaïque : pinceau</translation>
    </message>
    <message>
        <source>马赛克：矩形区域</source>
        <translation>Mosaïque : zone rectangulaire</translation>
    </message>
    <message>
        <source>自定义颜色...</source>
        <translation>Couleur personnalisée...</translation>
    </message>
    <message>
        <source>经典箭头</source>
        <translation>Flèche classique</translation>
    </message>
    <message>
        <source>锥形箭头</source>
        <translation>Flèche effilée</translation>
    </message>
    <message>
        <source>带圆圈</source>
        <translation>Cerclé</translation>
    </message>
    <message>
        <source>不带圆圈</source>
        <translation>Sans cercle</translation>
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
        <translation>Très transparent</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>TableResultWindow</name>
    <message>
        <source>正在识别表格...</source>
        <translation>Reconnaissance du tableau...</translation>
    </message>
    <message>
        <source>表格提取结果</source>
        <translation>Tableau extrait</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Afficher l’image</translation>
    </message>
    <message>
        <source>复制到剪贴板（可完美粘贴到Excel，保留合并单元格）</source>
        <translation>Copier dans le presse-papiers (se colle tel quel dans Excel, cellules fusionnées comprises)</translation>
    </message>
    <message>
        <source>未能识别到表格内容，请确保图片中包含清晰的表格</source>
        <translation>Aucun tableau reconnu ; l’image doit contenir un tableau net</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>没有可复制的表格数据</source>
        <translation>Aucune donnée de tableau à copier</translation>
    </message>
    <message>
        <source>✓ 已复制!</source>
        <translation>✓ Copié !</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Masquer l’image</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Afficher l’image</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Réinitialiser la disposition</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copier la sélection</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Tout copier</translation>
    </message>
    <message>
        <source>状态码</source>
        <translation>状态码</translation>
    </message>
    <message>
        <source>服务请求失败，请检查 URL 配置是否正确</source>
        <translation>Échec de la requête au service, vérifiez l’URL configurée</translation>
    </message>
    <message>
        <source>认证失败，请检查 API Key、Secret Key 或 Token URL 配置</source>
        <translation>Échec de l’authentification, vérifiez la clé API, la clé secrète ou la Token URL</translation>
    </message>
    <message>
        <source>网络错误</source>
        <translation>erreur réseau</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络或 URL 配置</source>
        <translation>Échec de la connexion réseau, vérifiez le réseau ou l’URL configurée</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>délai</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接后重试</source>
        <translation>Délai de requête dépassé, vérifiez la connexion réseau et réessayez</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>réseau</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试</source>
        <translation>Échec de la connexion réseau, vérifiez le réseau et réessayez</translation>
    </message>
    <message>
        <source>表格识别失败</source>
        <translation>Échec de la reconnaissance du tableau</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>TranslationResultWindow</name>
    <message>
        <source>【识别内容】</source>
        <translation>【Contenu reconnu】</translation>
    </message>
    <message>
        <source>【解读结果】</source>
        <translation>【Analyse】</translation>
    </message>
    <message>
        <source>解读中</source>
        <translation>Analyse en cours</translation>
    </message>
    <message>
        <source>%1... (%2字) | %3</source>
        <translation>%1... (%2 caractères) | %3</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>🔧 自定义AI</source>
        <translation>🔧 IA personnalisée</translation>
    </message>
    <message>
        <source>💻 本地OCR</source>
        <translation>💻 OCR local</translation>
    </message>
    <message>
        <source>直译</source>
        <translation>Littérale</translation>
    </message>
    <message>
        <source>本地化</source>
        <translation>Localisée</translation>
    </message>
    <message>
        <source>意译</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>🔧 自定义服务</source>
        <translation>🔧 Service personnalisé</translation>
    </message>
    <message>
        <source>💻 本地OCR服务</source>
        <translation>💻 Service OCR local</translation>
    </message>
    <message>
        <source>【译文】</source>
        <translation>【Traduction】</translation>
    </message>
    <message>
        <source>%1 | %2</source>
        <translation>%1 | %2</translation>
    </message>
    <message>
        <source>翻译结果</source>
        <translation>Résultat de la traduction</translation>
    </message>
    <message>
        <source>解读结果</source>
        <translation>Résultat de l’analyse</translation>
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
        <translation>**Traduction...**</translation>
    </message>
    <message>
        <source>翻译中...</source>
        <translation>Traduction...</translation>
    </message>
    <message>
        <source>无法翻译</source>
        <translation>Traduction impossible</translation>
    </message>
    <message>
        <source>原文为空，请先输入需要翻译的文本</source>
        <translation>Le texte original est vide ; saisissez d’abord le texte à traduire</translation>
    </message>
    <message>
        <source>已复制!</source>
        <translation>Copié !</translation>
    </message>
    <message>
        <source>📋 复制选中内容</source>
        <translation>📋 Copier la sélection</translation>
    </message>
    <message>
        <source>📄 复制全部内容</source>
        <translation>📄 Tout copier</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG 图片 (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>WebP 图片 (*.webp)</source>
        <translation>Image WebP (*.webp)</translation>
    </message>
    <message>
        <source>BMP 图片 (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>无法保存图片</source>
        <translation>Impossible d’enregistrer l’image</translation>
    </message>
    <message>
        <source>【原文】</source>
        <translation>【Original】</translation>
    </message>
    <message>
        <source>重新翻译</source>
        <translation>Retraduire</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>Copier l’original</translation>
    </message>
    <message>
        <source>显示图片区域</source>
        <translation>Afficher l’image</translation>
    </message>
    <message>
        <source>显示原文区域</source>
        <translation>Afficher l’original</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copier la traduction</translation>
    </message>
    <message>
        <source>✕ 隐藏图片</source>
        <translation>✕ Masquer l’image</translation>
    </message>
    <message>
        <source>📷 显示图片</source>
        <translation>📷 Afficher l’image</translation>
    </message>
    <message>
        <source>≡ 隐藏文本面板</source>
        <translation>≡ Masquer le panneau de texte</translation>
    </message>
    <message>
        <source>☰ 显示文本面板</source>
        <translation>☰ Afficher le panneau de texte</translation>
    </message>
    <message>
        <source>译 显示译文叠加</source>
        <translation>Tr Afficher la traduction superposée</translation>
    </message>
    <message>
        <source>💾 保存图片</source>
        <translation>💾 Enregistrer l’image</translation>
    </message>
    <message>
        <source>↺ 重置布局</source>
        <translation>↺ Réinitialiser la disposition</translation>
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
        <translation>Donne en %1 une explication détaillée, façon dictionnaire, du mot **%2**.

**Format attendu : Markdown, avec une hiérarchie claire et une mise en page soignée.**

---

## 📚 Sens

Liste les sens principaux du mot, du plus courant au moins courant :
- **Nature 1** : explication
- **Nature 2** : explication (le cas échéant)

## 🔊 Prononciation

Donne la transcription phonétique (si pertinent) :
- britannique : /xxx/
- américaine : /xxx/

## 📝 Exemples

Donne 2 ou 3 phrases d’exemple idiomatiques, avec leur traduction :

&gt; 1. Phrase d’exemple  
&gt;    → traduction

&gt; 2. Phrase d’exemple  
&gt;    → traduction

## 🔗 Collocations courantes

Liste les expressions ou collocations courantes :
- **Collocation 1** — brève explication
- **Collocation 2** — brève explication

## 📖 Synonymes &amp; antonymes

| Synonymes | Antonymes |
|--------|--------|
| word1  | word1  |
| word2  | word2  |

## 💡 Conseils d’usage

Brièvement :
- **Registre** : soutenu/courant/oral/écrit
- **Points d’attention** : confusions fréquentes ou usages particuliers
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
        <translation>Analyse le texte suivant :

%1

**Format attendu : Markdown, en commençant par des titres de niveau 2 (##), sans titre de niveau 1 (#).**

Réponds selon ce format :

## 📋 Résumé

En une ou deux phrases, dis de quoi il s’agit et l’information essentielle.

## 🔍 Points détaillés

Liste en phrases courtes les constats ou détails importants :
- **Point 1** : explication
- **Point 2** : explication

## 💡 Conseils ou conclusion (le cas échéant)

Donne brièvement ton avis ou des actions à mener.
</translation>
    </message>
    <message>
        <source>翻译文本不能为空</source>
        <translation>Le texte à traduire ne peut pas être vide</translation>
    </message>
    <message>
        <source>没有可用的翻译服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>Aucun service de traduction disponible ; configurez d’abord un service d’IA depuis le menu de la zone de notification</translation>
    </message>
    <message>
        <source>正在生成翻译请求...</source>
        <translation>Préparation de la requête de traduction...</translation>
    </message>
    <message>
        <source>分析文本不能为空</source>
        <translation>Le texte à analyser ne peut pas être vide</translation>
    </message>
    <message>
        <source>没有可用的AI服务，请先在系统托盘菜单中配置 AI 服务</source>
        <translation>Aucun service d’IA disponible ; configurez d’abord un service d’IA depuis le menu de la zone de notification</translation>
    </message>
    <message>
        <source>正在生成分析请求...</source>
        <translation>Préparation de la requête d’analyse...</translation>
    </message>
    <message>
        <source>没有可用的翻译服务</source>
        <translation>Aucun service de traduction disponible</translation>
    </message>
    <message>
        <source>正在使用 %1 翻译...</source>
        <translation>Traduction avec %1...</translation>
    </message>
    <message>
        <source>没有可用的AI服务</source>
        <translation>Aucun service d’IA disponible</translation>
    </message>
    <message>
        <source>正在使用 %1 解读...</source>
        <translation>Analyse avec %1...</translation>
    </message>
    <message>
        <source>API 错误: </source>
        <translation>Erreur API : </translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络连接</source>
        <translation>Connexion refusée, vérifiez la connexion réseau</translation>
    </message>
    <message>
        <source>远程主机关闭连接</source>
        <translation>L’hôte distant a fermé la connexion</translation>
    </message>
    <message>
        <source>找不到主机，请检查 API 地址</source>
        <translation>Hôte introuvable, vérifiez l’adresse de l’API</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Délai de requête dépassé</translation>
    </message>
    <message>
        <source>API 认证失败，请检查 API Key 是否正确</source>
        <translation>Échec de l’authentification API, vérifiez la clé API</translation>
    </message>
    <message>
        <source>解析翻译结果失败: </source>
        <translation>Échec de l’analyse du résultat de traduction : </translation>
    </message>
    <message>
        <source>翻译结果为空，请检查 API 配置</source>
        <translation>Résultat de traduction vide, vérifiez la configuration de l’API</translation>
    </message>
    <message>
        <source>响应不是有效的 JSON 对象</source>
        <translation>La réponse n’est pas un objet JSON valide</translation>
    </message>
    <message>
        <source>响应中没有 choices 字段</source>
        <translation>Pas de champ choices dans la réponse</translation>
    </message>
    <message>
        <source>choices 数组为空</source>
        <translation>Le tableau choices est vide</translation>
    </message>
    <message>
        <source>choice 中没有 message 字段</source>
        <translation>Pas de champ message dans choice</translation>
    </message>
    <message>
        <source>API 访问被拒绝，请检查权限或配额</source>
        <translation>Accès à l’API refusé, vérifiez les droits ou le quota</translation>
    </message>
    <message>
        <source>请求过于频繁，请稍后再试</source>
        <translation>Trop de requêtes, réessayez plus tard</translation>
    </message>
    <message>
        <source>AI 服务暂时不可用，请稍后再试</source>
        <translation>Service d’IA temporairement indisponible, réessayez plus tard</translation>
    </message>
    <message>
        <source>连接被拒绝，请检查网络或 API 地址</source>
        <translation>Connexion refusée, vérifiez le réseau ou l’adresse de l’API</translation>
    </message>
    <message>
        <source>服务器关闭了连接，请稍后再试</source>
        <translation>Le serveur a fermé la connexion, réessayez plus tard</translation>
    </message>
    <message>
        <source>找不到服务器，请检查 API 地址</source>
        <translation>Serveur introuvable, vérifiez l’adresse de l’API</translation>
    </message>
    <message>
        <source>请求超时，请检查网络连接</source>
        <translation>Délai de requête dépassé, vérifiez la connexion réseau</translation>
    </message>
    <message>
        <source>SSL 连接失败，请检查网络环境</source>
        <translation>Échec de la connexion SSL, vérifiez l’environnement réseau</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络</source>
        <translation>Échec de la connexion réseau, vérifiez le réseau</translation>
    </message>
    <message>
        <source>API 配额已用完，请检查账户余额</source>
        <translation>Quota de l’API épuisé, vérifiez le solde du compte</translation>
    </message>
    <message>
        <source>API Key 无效，请检查配置</source>
        <translation>Clé API non valide, vérifiez la configuration</translation>
    </message>
    <message>
        <source>无法读取服务器的回复，请稍后再试</source>
        <translation>Impossible de lire la réponse du serveur. Réessayez plus tard</translation>
    </message>
</context>
<context>
    <name>UnifiedSettingsDialog</name>
    <message>
        <source>设置中心</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>⚙️ 通用设置</source>
        <translation>⚙️ Général</translation>
    </message>
    <message>
        <source>📸 截图设置</source>
        <translation>📸 Capture</translation>
    </message>
    <message>
        <source>🎥 录制设置</source>
        <translation>🎥 Enregistrement</translation>
    </message>
    <message>
        <source>⌨️ 快捷键设置</source>
        <translation>⌨️ Raccourcis</translation>
    </message>
    <message>
        <source>💾 保存设置</source>
        <translation>💾 Fichiers</translation>
    </message>
    <message>
        <source>🤖 AI 服务配置</source>
        <translation>🤖 Services d’IA</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>确定要恢复所有快捷键为默认设置吗？

这将重置所有自定义的快捷键组合。</source>
        <translation>Rétablir tous les raccourcis par défaut ?

Toutes les combinaisons personnalisées seront réinitialisées.</translation>
    </message>
    <message>
        <source>已恢复默认快捷键：

截图：F1
录制：F3（第一次按下选择录制区域，第二次开始录制）
暂停/恢复录制：F4
标注工具：Alt+I 线条、Alt+J 箭头、Alt+O 圆形、Alt+K 矩形，Alt+Esc 退出标注
文字识别：Ctrl+O，提取表格：Ctrl+E，翻译：Ctrl+T，智能解读：Ctrl+I</source>
        <translation>Raccourcis par défaut rétablis :

Capture : F1
Enregistrement : F3 (premier appui : choisir la zone, second appui : démarrer)
Pause/reprise : F4
Annotation : Alt+I ligne, Alt+J flèche, Alt+O cercle, Alt+K rectangle, Alt+Esc quitter
Reconnaissance de texte : Ctrl+O, extraire un tableau : Ctrl+E, traduire : Ctrl+T, analyse intelligente : Ctrl+I</translation>
    </message>
</context>
<context>
    <name>UnopenedAddressBox</name>
    <message>
        <source>无法打开网页</source>
        <translation>Impossible d&apos;ouvrir la page web</translation>
    </message>
    <message>
        <source>没有找到可以打开网页的浏览器。请复制下面的地址，在浏览器中打开：</source>
        <translation>Aucun navigateur web n&apos;a été trouvé pour ouvrir la page. Copiez l&apos;adresse ci-dessous et ouvrez-la dans un navigateur :</translation>
    </message>
    <message>
        <source>无法打开文件夹</source>
        <translation>Impossible d&apos;ouvrir le dossier</translation>
    </message>
    <message>
        <source>没有找到可以打开文件夹的文件管理器。文件夹位于：</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a été trouvé pour ouvrir le dossier. Le dossier se trouve ici :</translation>
    </message>
    <message>
        <source>复制地址</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>复制路径</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>方法 1 — 解除文件「网络标记」（最简单）</source>
        <translation>Méthode 1 — retirer la « marque Internet » du fichier (le plus simple)</translation>
    </message>
    <message>
        <source>从网上下载的文件会被 Windows 标记为「来自 Internet」，
在限制严格的电脑上会被拦截。解除方法：
① 右键点击下载的 .zip 或 .7z 压缩包
② 选择「属性」→ 勾选底部「解除锁定」
③ 点击「确定」后再解压运行</source>
        <translation>Windows marque les fichiers téléchargés comme « provenant d’Internet »,
et les bloque sur les postes verrouillés. Pour lever le blocage :
① clic droit sur l’archive .zip ou .7z téléchargée
② « Propriétés » → cocher « Débloquer » en bas
③ cliquer sur « OK », puis décompresser et lancer</translation>
    </message>
    <message>
        <source>方法 2 — 使用安装版（推荐无管理员权限用户）</source>
        <translation>Méthode 2 — utiliser la version à installer (conseillé sans droits d’administrateur)</translation>
    </message>
    <message>
        <source>安装版（Setup.exe）会将程序安装到用户目录
(%LocalAppData%\Skarbo)，无需管理员权限，
安装后程序视为「已安装软件」，不会被策略拦截。</source>
        <translation>La version à installer (Setup.exe) s’installe dans le dossier de l’utilisateur
(%LocalAppData%\Skarbo), sans droits d’administrateur ;
le programme est alors un « logiciel installé » que la stratégie ne bloque pas.</translation>
    </message>
    <message>
        <source>方法 3 — 联系 IT 管理员将 Skarbo 加入白名单</source>
        <translation>Méthode 3 — demander à l’administrateur informatique d’autoriser Skarbo</translation>
    </message>
    <message>
        <source>将以下信息发给 IT 管理员，请求将 Skarbo 加入运行白名单：</source>
        <translation>Envoyez ces informations à l’administrateur informatique pour ajouter Skarbo à la liste blanche :</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>✓ 已复制</source>
        <translation>✓ Copié</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>当前版本：%1</source>
        <translation>Version actuelle : %1</translation>
    </message>
    <message>
        <source>更新内容：</source>
        <translation>Nouveautés :</translation>
    </message>
    <message>
        <source>下载源</source>
        <translation>Source de téléchargement</translation>
    </message>
    <message>
        <source>Gitee（国内推荐）</source>
        <translation>Gitee (conseillé en Chine)</translation>
    </message>
    <message>
        <source>便携版</source>
        <translation>Version portable</translation>
    </message>
    <message>
        <source>安装版</source>
        <translation>Version à installer</translation>
    </message>
    <message>
        <source>🔗 查看发布页面</source>
        <translation>🔗 Voir la page de publication</translation>
    </message>
    <message>
        <source>⚠️  下载后 Windows 提示「无权限」或被安全软件拦截？</source>
        <translation>⚠️  Après le téléchargement, Windows refuse l’accès ou un antivirus bloque le fichier ?</translation>
    </message>
    <message>
        <source>稍后再说</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>VideoTimelineWidget</name>
    <message>
        <source>删除 %1s~%2s</source>
        <translation>Supprimer %1s~%2s</translation>
    </message>
    <message>
        <source>⏳ 加载波形中...</source>
        <translation>⏳ Chargement de la forme d&apos;onde...</translation>
    </message>
    <message>
        <source>🔇 无音频</source>
        <translation>🔇 Pas d&apos;audio</translation>
    </message>
</context>
<context>
    <name>VideoTrimDialog</name>
    <message>
        <source>编辑音视频</source>
        <translation>Éditer l&apos;audio et la vidéo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>无法启动 FFmpeg</source>
        <translation>Impossible de lancer FFmpeg</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存压缩视频</source>
        <translation>Enregistrer la vidéo compressée</translation>
    </message>
    <message>
        <source>视频文件</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>正在初始化压缩...</source>
        <translation>Préparation de la compression...</translation>
    </message>
    <message>
        <source>压缩视频</source>
        <translation>Compresser la vidéo</translation>
    </message>
    <message>
        <source>正在压缩视频... %1%
已处理: %2 / %3</source>
        <translation>Compression de la vidéo... %1%
Traité : %2 / %3</translation>
    </message>
    <message>
        <source>压缩失败</source>
        <translation>Échec de la compression</translation>
    </message>
    <message>
        <source>✅ 视频压缩完成！

原始大小: %1 MB
压缩后: %2 MB
压缩率: %3%</source>
        <translation>✅ Vidéo compressée !

Taille d&apos;origine : %1 Mo
Après compression : %2 Mo
Taux de compression : %3%</translation>
    </message>
    <message>
        <source>💡 提示：GIF 文件较大，建议降低帧率和分辨率。推荐用于短视频（&lt;10秒）。</source>
        <translation>💡 Astuce : les GIF sont lourds ; baissez la fréquence d&apos;images et la résolution. Idéal pour les clips courts (&lt;10 s).</translation>
    </message>
    <message>
        <source>💡 提示：MP4 格式兼容性最好，适合在各种设备和平台播放。</source>
        <translation>💡 Astuce : MP4 est le format le plus compatible, lisible sur tous les appareils et plateformes.</translation>
    </message>
    <message>
        <source>💡 提示：AVI 格式文件较大，但保持无损质量，适合后期编辑。</source>
        <translation>💡 Astuce : AVI donne des fichiers lourds mais sans perte, adaptés au montage.</translation>
    </message>
    <message>
        <source>💡 提示：MOV 格式是 Apple 的 QuickTime 格式，适合在 Mac 系统使用。</source>
        <translation>💡 Astuce : MOV est le format QuickTime d&apos;Apple, adapté au Mac.</translation>
    </message>
    <message>
        <source>💡 提示：WebM 格式专为网页优化，文件小，适合在线播放。</source>
        <translation>💡 Astuce : WebM est optimisé pour le Web, léger, idéal pour la lecture en ligne.</translation>
    </message>
    <message>
        <source>💡 提示：MP3 是最通用的音频格式，兼容几乎所有设备和播放器。</source>
        <translation>💡 Astuce : MP3 est le format audio le plus universel, lu par presque tous les appareils.</translation>
    </message>
    <message>
        <source>💡 提示：WAV 是无损格式，音质完美但文件较大，适合专业编辑。</source>
        <translation>💡 Astuce : WAV est sans perte, qualité parfaite mais fichiers lourds ; pour l&apos;édition professionnelle.</translation>
    </message>
    <message>
        <source>💡 提示：FLAC 是无损压缩格式，音质完美，文件比 WAV 小约 50%。</source>
        <translation>💡 Astuce : FLAC est une compression sans perte, qualité parfaite, environ 50% plus léger que WAV.</translation>
    </message>
    <message>
        <source>💡 提示：AAC 音质优于 MP3，是 Apple 设备的默认格式。</source>
        <translation>💡 Astuce : AAC sonne mieux que MP3 ; c&apos;est le format par défaut des appareils Apple.</translation>
    </message>
    <message>
        <source>💡 提示：OGG 是开源格式，常用于游戏和网页音频。</source>
        <translation>💡 Astuce : OGG est un format libre, courant dans les jeux et sur le Web.</translation>
    </message>
    <message>
        <source>正在转换为 %1 格式...</source>
        <translation>Conversion au format %1...</translation>
    </message>
    <message>
        <source>格式转换</source>
        <translation>Conversion de format</translation>
    </message>
    <message>
        <source>正在生成 GIF 调色板...</source>
        <translation>Création de la palette GIF...</translation>
    </message>
    <message>
        <source>生成调色板失败！</source>
        <translation>Échec de la création de la palette !</translation>
    </message>
    <message>
        <source>正在生成 GIF 动图...</source>
        <translation>Création de l&apos;animation GIF...</translation>
    </message>
    <message>
        <source>转换失败</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>格式转换失败！

可能原因：
1. FFmpeg 不支持该格式
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>Échec de la conversion de format !

Causes possibles :
1. format non pris en charge par FFmpeg
2. fichier endommagé
3. espace disque insuffisant</translation>
    </message>
    <message>
        <source>转换完成</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>🎉 %1 转换完成！</source>
        <translation>🎉 Conversion en %1 terminée !</translation>
    </message>
    <message>
        <source>文件已保存到：
%1

文件大小：%2 MB</source>
        <translation>Fichier enregistré dans :
%1

Taille du fichier : %2 Mo</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>未检测到麦克风设备</source>
        <translation>Aucun microphone détecté</translation>
    </message>
    <message>
        <source>状态: &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</source>
        <translation>État : &lt;span style=&apos;color:%1;&apos;&gt;●&lt;/span&gt; %2</translation>
    </message>
    <message>
        <source>配音失败</source>
        <translation>Échec du doublage</translation>
    </message>
    <message>
        <source>未检测到麦克风设备！</source>
        <translation>Aucun microphone détecté !</translation>
    </message>
    <message>
        <source>麦克风设备不可用！</source>
        <translation>Microphone indisponible !</translation>
    </message>
    <message>
        <source>请选择麦克风设备！</source>
        <translation>Choisissez un microphone !</translation>
    </message>
    <message>
        <source>无法启动麦克风录制进程（FFmpeg pulse）。
请检查设备名称是否可被 FFmpeg 识别。</source>
        <translation>Impossible de lancer l&apos;enregistrement du microphone (FFmpeg pulse).
Vérifiez que FFmpeg reconnaît le nom du périphérique.</translation>
    </message>
    <message>
        <source>录制中...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>合成中...</source>
        <translation>Mixage...</translation>
    </message>
    <message>
        <source>录音文件未生成！</source>
        <translation>Fichier audio non créé !</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>保存配音视频</source>
        <translation>Enregistrer la vidéo doublée</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>正在合成音频与视频...</source>
        <translation>Mixage de l&apos;audio et de la vidéo...</translation>
    </message>
    <message>
        <source>合成配音</source>
        <translation>Mixer le doublage</translation>
    </message>
    <message>
        <source>合成失败</source>
        <translation>Échec du mixage</translation>
    </message>
    <message>
        <source>音频合成失败！
退出码: %1

错误信息:
%2</source>
        <translation>Échec du mixage audio !
Code de sortie : %1

Message d&apos;erreur :
%2</translation>
    </message>
    <message>
        <source>配音完成 ✓</source>
        <translation>Doublage terminé ✓</translation>
    </message>
    <message>
        <source>配音完成</source>
        <translation>Doublage terminé</translation>
    </message>
    <message>
        <source>配音视频已成功保存！</source>
        <translation>Vidéo doublée enregistrée !</translation>
    </message>
    <message>
        <source>✂️ 裁剪</source>
        <translation>✂️ Découper</translation>
    </message>
    <message>
        <source>🗜️ 压缩</source>
        <translation>🗜️ Compresser</translation>
    </message>
    <message>
        <source>⚡ 变速</source>
        <translation>⚡ Vitesse</translation>
    </message>
    <message>
        <source>🔄 格式转换</source>
        <translation>🔄 Convertir</translation>
    </message>
    <message>
        <source>🎙️ 配音</source>
        <translation>🎙️ Doubler</translation>
    </message>
    <message>
        <source>🔪 音频切分</source>
        <translation>🔪 Scinder l&apos;audio</translation>
    </message>
    <message>
        <source> 裁剪...</source>
        <translation> Découper...</translation>
    </message>
    <message>
        <source>🎬

移动鼠标到时间轴查看视频帧 </source>
        <translation>🎬

Passez la souris sur la timeline pour voir les images </translation>
    </message>
    <message>
        <source>播放器错误</source>
        <translation>Erreur du lecteur</translation>
    </message>
    <message>
        <source>播放器错误: %1
%2</source>
        <translation>Erreur du lecteur : %1
%2</translation>
    </message>
    <message>
        <source>当前时间: 00:00.0</source>
        <translation>Temps actuel : 00:00.0</translation>
    </message>
    <message>
        <source>✂️ 删除中间段</source>
        <translation>✂️ Supprimer un passage</translation>
    </message>
    <message>
        <source>➕ 添加</source>
        <translation>➕ Ajouter</translation>
    </message>
    <message>
        <source>➖ 移除</source>
        <translation>➖ Retirer</translation>
    </message>
    <message>
        <source>🗑️ 清空</source>
        <translation>🗑️ Vider</translation>
    </message>
    <message>
        <source> 播放选区</source>
        <translation> Lecture</translation>
    </message>
    <message>
        <source> 导出裁剪视频</source>
        <translation> Exporter</translation>
    </message>
    <message>
        <source>压缩设置</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>高质量 (CRF 23, 体积约压缩30%)</source>
        <translation>Haute qualité (CRF 23, environ 30% plus léger)</translation>
    </message>
    <message>
        <source>均衡质量 (CRF 28, 体积约压缩50%)</source>
        <translation>Qualité équilibrée (CRF 28, environ 50% plus léger)</translation>
    </message>
    <message>
        <source>高压缩 (CRF 32, 体积约压缩70%)</source>
        <translation>Forte compression (CRF 32, environ 70% plus léger)</translation>
    </message>
    <message>
        <source>压缩质量:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>保持原分辨率</source>
        <translation>Résolution d&apos;origine</translation>
    </message>
    <message>
        <source>输出分辨率:</source>
        <translation>Résolution de sortie :</translation>
    </message>
    <message>
        <source>MP4 (推荐)</source>
        <translation>MP4 (recommandé)</translation>
    </message>
    <message>
        <source>输出格式:</source>
        <translation>Format de sortie :</translation>
    </message>
    <message>
        <source> 导出压缩视频</source>
        <translation> Exporter la vidéo</translation>
    </message>
    <message>
        <source>变速设置</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>🐌 0.5倍速（慢速）</source>
        <translation>🐌 ×0,5 (lent)</translation>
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
        <translation>🚀 ×2,0 (rapide)</translation>
    </message>
    <message>
        <source>⚡ 3.0倍速（极速）</source>
        <translation>⚡ ×3,0 (très rapide)</translation>
    </message>
    <message>
        <source>播放速度:</source>
        <translation>Vitesse de lecture :</translation>
    </message>
    <message>
        <source>💡 提示：
• 0.5倍速：视频/GIF时长变为原来的2倍（慢动作）
• 2.0倍速：视频/GIF时长变为原来的0.5倍（快进）
• 3.0倍速：视频/GIF时长变为原来的1/3（极速快进）
• 视频音频音调会保持不变
• 支持 MP4/AVI/MOV/GIF 等格式</source>
        <translation>💡 Astuce :
• ×0,5 : la vidéo/le GIF dure 2 fois plus longtemps (ralenti)
• ×2,0 : la vidéo/le GIF dure 2 fois moins longtemps (accéléré)
• ×3,0 : la vidéo/le GIF dure 3 fois moins longtemps (très accéléré)
• la hauteur du son est conservée
• formats MP4/AVI/MOV/GIF, etc.</translation>
    </message>
    <message>
        <source> 导出变速视频</source>
        <translation> Exporter la vidéo</translation>
    </message>
    <message>
        <source>🎬 目标格式</source>
        <translation>🎬 Format cible</translation>
    </message>
    <message>
        <source>📹 MP4 (H.264)</source>
        <translation>📹 MP4 (H.264)</translation>
    </message>
    <message>
        <source>🎞️ AVI (无损)</source>
        <translation>🎞️ AVI (sans perte)</translation>
    </message>
    <message>
        <source>🎬 MOV (QuickTime)</source>
        <translation>🎬 MOV (QuickTime)</translation>
    </message>
    <message>
        <source>🎨 GIF 动图</source>
        <translation>🎨 Animation GIF</translation>
    </message>
    <message>
        <source>🎥 WebM (Web)</source>
        <translation>🎥 WebM (Web)</translation>
    </message>
    <message>
        <source>🎵 MP3 (通用)</source>
        <translation>🎵 MP3 (universel)</translation>
    </message>
    <message>
        <source>🎼 WAV (无损)</source>
        <translation>🎼 WAV (sans perte)</translation>
    </message>
    <message>
        <source>🎧 FLAC (无损压缩)</source>
        <translation>🎧 FLAC (compression sans perte)</translation>
    </message>
    <message>
        <source>🔊 AAC (高质量)</source>
        <translation>🔊 AAC (haute qualité)</translation>
    </message>
    <message>
        <source>🎶 OGG (开源)</source>
        <translation>🎶 OGG (libre)</translation>
    </message>
    <message>
        <source>转换为:</source>
        <translation>Convertir en :</translation>
    </message>
    <message>
        <source>🎨 GIF 设置</source>
        <translation>🎨 Réglages GIF</translation>
    </message>
    <message>
        <source>10 FPS (小文件)</source>
        <translation>10 FPS (fichier léger)</translation>
    </message>
    <message>
        <source>15 FPS (推荐)</source>
        <translation>15 FPS (recommandé)</translation>
    </message>
    <message>
        <source>20 FPS (流畅)</source>
        <translation>20 FPS (fluide)</translation>
    </message>
    <message>
        <source>30 FPS (高质量)</source>
        <translation>30 FPS (haute qualité)</translation>
    </message>
    <message>
        <source>帧率:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>原始尺寸</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>💡 提示：转换为 MP4 格式兼容性最好，GIF 适合制作动图分享。</source>
        <translation>💡 Astuce : MP4 est le plus compatible ; GIF convient aux animations à partager.</translation>
    </message>
    <message>
        <source> 导出转换文件</source>
        <translation> Exporter</translation>
    </message>
    <message>
        <source>✂️ 切分设置</source>
        <translation>✂️ Découpage audio</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>自定义...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>每段时长:</source>
        <translation>Durée d&apos;un segment :</translation>
    </message>
    <message>
        <source>保持原格式</source>
        <translation>Format d&apos;origine</translation>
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
        <translation>💡 Astuce :
• l&apos;audio est découpé en fichiers de durée fixe
• le dernier segment peut être plus court
• les fichiers vont dans un sous-dossier du dossier d&apos;origine
• formats MP3/WAV/FLAC/AAC/OGG/M4A, etc.</translation>
    </message>
    <message>
        <source> 开始切分</source>
        <translation> Scinder</translation>
    </message>
    <message>
        <source>📹 视频预览</source>
        <translation>📹 Aperçu vidéo</translation>
    </message>
    <message>
        <source>⚙️ 配音设置</source>
        <translation>⚙️ Réglages du doublage</translation>
    </message>
    <message>
        <source>🎤 录音设备:</source>
        <translation>🎤 Micro :</translation>
    </message>
    <message>
        <source>🔊 监控:</source>
        <translation>🔊 Écoute :</translation>
    </message>
    <message>
        <source>⚙️ 模式:</source>
        <translation>⚙️ Mode :</translation>
    </message>
    <message>
        <source>替换原声</source>
        <translation>Remplacer le son</translation>
    </message>
    <message>
        <source>只保留新录音，删除视频原有声音</source>
        <translation>Garder seulement le nouvel enregistrement, sans le son d&apos;origine</translation>
    </message>
    <message>
        <source>混合原声</source>
        <translation>Mixer avec le son</translation>
    </message>
    <message>
        <source>保留原声 + 新录音混合</source>
        <translation>Son d&apos;origine + nouvel enregistrement mixés</translation>
    </message>
    <message>
        <source>📊 音量:</source>
        <translation>📊 Volume :</translation>
    </message>
    <message>
        <source>原声</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>🔇 选项:</source>
        <translation>🔇 Options :</translation>
    </message>
    <message>
        <source>配音时静音播放（防回音）</source>
        <translation>Lecture muette pendant le doublage (anti-écho)</translation>
    </message>
    <message>
        <source>勾选后配音时视频静音播放，避免麦克风录到扬声器声音导致回音</source>
        <translation>La vidéo est lue sans son pendant le doublage, pour que le micro ne capte pas les haut-parleurs (écho)</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; 就绪</source>
        <translation>&lt;span style=&apos;color:#4CAF50;&apos;&gt;●&lt;/span&gt; Prêt</translation>
    </message>
    <message>
        <source> 停止</source>
        <translation> Arrêter</translation>
    </message>
    <message>
        <source> 开始配音</source>
        <translation> Doubler</translation>
    </message>
    <message>
        <source>视频从头播放，同时录制麦克风
播放结束自动合成，或点击[停止]提前结束</source>
        <translation>La vidéo repart du début pendant l&apos;enregistrement du micro
Le mixage se fait à la fin de la lecture, ou cliquez sur [Arrêter] pour finir plus tôt</translation>
    </message>
    <message>
        <source>输出文件不能是正在编辑的源文件，请另选文件名。</source>
        <translation>Le fichier de sortie ne peut pas être le fichier source en cours d&apos;édition ; choisissez un autre nom.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>所选范围太短，至少 0.5 秒</source>
        <translation>Plage trop courte, 0,5 seconde au minimum</translation>
    </message>
    <message>
        <source> 停止播放</source>
        <translation> Arrêter</translation>
    </message>
    <message>
        <source>✂️ 编辑视频</source>
        <translation>✂️ Éditer la vidéo</translation>
    </message>
    <message>
        <source>提取失败</source>
        <translation>Échec de l&apos;extraction</translation>
    </message>
    <message>
        <source>超时</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>未生成</source>
        <translation>Non créé</translation>
    </message>
    <message>
        <source>当前是正常速度（1.0倍速），无需变速处理</source>
        <translation>Vitesse normale (×1,0), aucun changement nécessaire</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>保存变速GIF</source>
        <translation>Enregistrer le GIF modifié</translation>
    </message>
    <message>
        <source>GIF动图</source>
        <translation>Animation GIF</translation>
    </message>
    <message>
        <source>保存变速视频</source>
        <translation>Enregistrer la vidéo modifiée</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2...</source>
        <translation>Traitement %2 à la vitesse ×%1...</translation>
    </message>
    <message>
        <source>变速处理</source>
        <translation>Changement de vitesse</translation>
    </message>
    <message>
        <source>正在以 %1倍速 处理%2... %3%
已处理: %4 / %5</source>
        <translation>Traitement %2 à la vitesse ×%1... %3%
Traité : %4 / %5</translation>
    </message>
    <message>
        <source>变速处理失败</source>
        <translation>Échec du changement de vitesse</translation>
    </message>
    <message>
        <source>✅ %1变速完成！

原始时长: %2
新时长: %3
播放速度: %4倍
文件大小: %5 MB</source>
        <translation>✅ Changement de vitesse terminé (%1) !

Durée d&apos;origine : %2
Nouvelle durée : %3
Vitesse de lecture : ×%4
Taille du fichier : %5 Mo</translation>
    </message>
    <message>
        <source>⚠️ 无法计算：请先加载音频文件</source>
        <translation>⚠️ Calcul impossible : chargez d&apos;abord un fichier audio</translation>
    </message>
    <message>
        <source>📊 预览信息：
• 音频总时长：%1
• 每段时长：%2 秒
• 将生成：%3 个文件
• 文件名：%4_001.%5 ~ %4_%6.%5
• 最后片段：%7 秒</source>
        <translation>📊 Aperçu :
• durée totale : %1
• durée d&apos;un segment : %2 s
• fichiers créés : %3
• noms : %4_001.%5 ~ %4_%6.%5
• dernier segment : %7 s</translation>
    </message>
    <message>
        <source>无法获取音频时长，请检查文件是否有效！</source>
        <translation>Impossible d&apos;obtenir la durée de l&apos;audio, vérifiez que le fichier est valide !</translation>
    </message>
    <message>
        <source>正在切分音频...
将生成 %1 个文件</source>
        <translation>Découpage de l&apos;audio...
%1 fichiers vont être créés</translation>
    </message>
    <message>
        <source>音频切分</source>
        <translation>Découpage audio</translation>
    </message>
    <message>
        <source>切分失败</source>
        <translation>Échec du découpage</translation>
    </message>
    <message>
        <source>音频切分失败！

可能原因：
1. 音频格式不支持
2. 文件已损坏
3. 磁盘空间不足</source>
        <translation>Échec du découpage audio !

Causes possibles :
1. format audio non pris en charge
2. fichier endommagé
3. espace disque insuffisant</translation>
    </message>
    <message>
        <source>切分完成</source>
        <translation>Découpage terminé</translation>
    </message>
    <message>
        <source>🎉 音频切分完成！</source>
        <translation>🎉 Découpage audio terminé !</translation>
    </message>
    <message>
        <source>已生成 %1 个文件
保存位置：%2</source>
        <translation>%1 fichiers créés
Emplacement : %2</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>裁剪后的视频太短（至少需要0.5秒）</source>
        <translation>La vidéo découpée est trop courte (0,5 seconde au minimum)</translation>
    </message>
    <message>
        <source>保存为...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>保存超时</source>
        <translation>Délai de sauvegarde dépassé</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>删除段覆盖了整个视频！没有内容可以保留。</source>
        <translation>Les passages supprimés couvrent toute la vidéo ! Il ne reste rien à garder.</translation>
    </message>
    <message>
        <source>保留的视频太短（至少需要0.5秒）</source>
        <translation>La vidéo restante est trop courte (0,5 seconde au minimum)</translation>
    </message>
    <message>
        <source>正在裁剪视频... %1%</source>
        <translation>Découpage de la vidéo... %1%</translation>
    </message>
    <message>
        <source>正在提取视频片段...</source>
        <translation>Extraction des passages vidéo...</translation>
    </message>
    <message>
        <source>正在提取片段 %1/%2...</source>
        <translation>Extraction du passage %1/%2...</translation>
    </message>
    <message>
        <source>提取片段 %1 失败</source>
        <translation>Échec de l&apos;extraction du passage %1</translation>
    </message>
    <message>
        <source>正在合并片段...</source>
        <translation>Assemblage des passages...</translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation>Impossible de créer un fichier temporaire</translation>
    </message>
    <message>
        <source>合并视频失败</source>
        <translation>Échec de l&apos;assemblage de la vidéo</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Sauvegarde terminée</translation>
    </message>
    <message>
        <source>✅ 已保存裁剪</source>
        <translation>✅ Découpe enregistrée</translation>
    </message>
    <message>
        <source>无效范围</source>
        <translation>Plage non valide</translation>
    </message>
    <message>
        <source>开始时间必须小于结束时间！
请在时间轴上选择要删除的片段。</source>
        <translation>Le début doit précéder la fin !
Choisissez sur la timeline le passage à supprimer.</translation>
    </message>
    <message>
        <source>范围太小</source>
        <translation>Plage trop petite</translation>
    </message>
    <message>
        <source>删除片段至少需要 0.1 秒！</source>
        <translation>Un passage supprimé doit durer au moins 0,1 seconde !</translation>
    </message>
    <message>
        <source>范围重叠</source>
        <translation>Plages qui se chevauchent</translation>
    </message>
    <message>
        <source>新的删除片段与已有片段重叠！
请选择不重叠的时间范围。</source>
        <translation>Le nouveau passage chevauche un passage existant !
Choisissez une plage qui ne chevauche pas.</translation>
    </message>
    <message>
        <source>删除 %1 - %2 (时长: %3)</source>
        <translation>Supprimer %1 - %2 (durée : %3)</translation>
    </message>
    <message>
        <source>确认清空</source>
        <translation>Confirmer le vidage</translation>
    </message>
    <message>
        <source>确定要清空所有删除片段吗？</source>
        <translation>Vider tous les passages à supprimer ?</translation>
    </message>
    <message>
        <source>预览失败</source>
        <translation>Échec de l&apos;aperçu</translation>
    </message>
    <message>
        <source>无法生成该段预览片段</source>
        <translation>Impossible de créer l&apos;aperçu de ce passage</translation>
    </message>
    <message>
        <source>当前时间: </source>
        <translation>Temps actuel : </translation>
    </message>
</context>
</TS>
