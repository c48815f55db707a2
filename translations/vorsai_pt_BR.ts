<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorsai</source>
        <translation>Vorsai</translation>
    </message>
    <message>
        <source>Native Vorsai desktop application for %1.</source>
        <translation>Aplicativo nativo do Vorsai para desktop para %1.</translation>
    </message>
    <message>
        <source>View licenses</source>
        <translation>Ver licenças</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>The Qt Company Ltd. and other contributors. Window toolkit, networking, QML.</source>
        <translation>The Qt Company Ltd. e outros colaboradores. Kit de janelas, rede, QML.</translation>
    </message>
    <message>
        <source>The mpv developers. Audio decoding and playback.</source>
        <translation>Os desenvolvedores do mpv. Decodificação e reprodução de áudio.</translation>
    </message>
    <message>
        <source>Daniel Vrátil. C++ coroutines for Qt.</source>
        <translation>Daniel Vrátil. Corrotinas C++ para Qt.</translation>
    </message>
    <message>
        <source>Niels Lohmann. JSON for modern C++.</source>
        <translation>Niels Lohmann. JSON para C++ moderno.</translation>
    </message>
    <message>
        <source>Frank Osterfeld and contributors. Access to the system&apos;s credential store.</source>
        <translation>Frank Osterfeld e colaboradores. Acesso ao armazenamento de credenciais do sistema.</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Fonte Material Icons</translation>
    </message>
    <message>
        <source>Google. The icons of the interface.</source>
        <translation>Google. Os ícones da interface.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account Settings</source>
        <translation>Configurações da conta</translation>
    </message>
    <message>
        <source>Profile &amp; account</source>
        <translation>Perfil e conta</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>Verified account</source>
        <translation>Conta verificada</translation>
    </message>
    <message>
        <source>Your Vorsai account is verified.</source>
        <translation>Sua conta do Vorsai está verificada.</translation>
    </message>
    <message>
        <source>Request verification</source>
        <translation>Solicitar verificação</translation>
    </message>
    <message>
        <source>Password &amp; two-factor authentication</source>
        <translation>Senha e autenticação de dois fatores</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Set a password</source>
        <translation>Definir uma senha</translation>
    </message>
    <message>
        <source>Two-factor authentication is ON</source>
        <translation>A autenticação de dois fatores está ATIVADA</translation>
    </message>
    <message>
        <source>Two-factor authentication is OFF</source>
        <translation>A autenticação de dois fatores está DESATIVADA</translation>
    </message>
    <message>
        <source>Use an authenticator app and recovery codes for extra account security.</source>
        <translation>Use um app autenticador e códigos de recuperação para deixar sua conta mais segura.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Active sessions</source>
        <translation>Sessões ativas</translation>
    </message>
    <message>
        <source>Sign out other sessions</source>
        <translation>Encerrar as outras sessões</translation>
    </message>
    <message>
        <source>No active sessions found.</source>
        <translation>Nenhuma sessão ativa encontrada.</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revogar</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>Status da conta</translation>
    </message>
    <message>
        <source>Deactivation signs you out everywhere and makes the account inactive. The account cannot be deleted for good from the app: deactivate it here, and ask Vorsai support to delete it.</source>
        <translation>A desativação encerra sua sessão em todos os lugares e deixa a conta inativa. A conta não pode ser excluída de vez pelo aplicativo: desative-a aqui e peça ao suporte do Vorsai para excluí-la.</translation>
    </message>
    <message>
        <source>Deactivate account</source>
        <translation>Desativar conta</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPageState</name>
    <message>
        <source>Not verified</source>
        <translation>Não verificada</translation>
    </message>
    <message>
        <source>Request: %1</source>
        <translation>Solicitação: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Admin note: %1</source>
        <translation>Nota do administrador: %1</translation>
    </message>
    <message>
        <source>Verification requests are reviewed by Vorsai administrators.</source>
        <translation>As solicitações de verificação são analisadas pelos administradores do Vorsai.</translation>
    </message>
    <message numerus="yes">
        <source>%n active session(s)</source>
        <translation>
            <numerusform>%n sessão ativa</numerusform>
            <numerusform>%n sessões ativas</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source> (This device)</source>
        <translation> (Este dispositivo)</translation>
    </message>
    <message>
        <source>  •  Last seen: </source>
        <translation>  •  Visto pela última vez: </translation>
    </message>
    <message>
        <source>Account updated.</source>
        <translation>Conta atualizada.</translation>
    </message>
    <message>
        <source>Verification request sent.</source>
        <translation>Solicitação de verificação enviada.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <translation>Senha alterada.</translation>
    </message>
    <message>
        <source>Disable two-factor authentication</source>
        <translation>Desativar a autenticação de dois fatores</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Authenticator or recovery code</source>
        <translation>Código do autenticador ou de recuperação</translation>
    </message>
    <message>
        <source>Two-factor authentication disabled.</source>
        <translation>Autenticação de dois fatores desativada.</translation>
    </message>
    <message>
        <source>Other sessions revoked.</source>
        <translation>Outras sessões revogadas.</translation>
    </message>
    <message>
        <source>Deactivate account?</source>
        <translation>Desativar conta?</translation>
    </message>
    <message>
        <source>Your account will be deactivated and all active sessions will be signed out. This is not the same as permanently deleting your data.</source>
        <translation>Sua conta será desativada e todas as sessões ativas serão encerradas. Isso não é o mesmo que excluir seus dados permanentemente.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Confirm deactivation</source>
        <translation>Confirmar desativação</translation>
    </message>
</context>
<context>
    <name>Api</name>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>A resposta do servidor é grande demais.</translation>
    </message>
    <message>
        <source>The server returned an invalid response.</source>
        <translation>O servidor retornou uma resposta inválida.</translation>
    </message>
    <message>
        <source>The server returned an invalid upload response.</source>
        <translation>O servidor retornou uma resposta de envio inválida.</translation>
    </message>
    <message>
        <source>The server stopped responding.</source>
        <translation>O servidor parou de responder.</translation>
    </message>
    <message>
        <source>Could not reach Vorsai. Check your connection and try again.</source>
        <translation>Não foi possível acessar o Vorsai. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>The connection to Vorsai broke off. Check your connection and try again.</source>
        <translation>A conexão com o Vorsai foi interrompida. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>A conexão foi encerrada antes de a resposta chegar por completo.</translation>
    </message>
    <message>
        <source>The server redirected the request to another address, which is not followed.</source>
        <translation>O servidor redirecionou a solicitação para outro endereço, que não é seguido.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>The selected audio file no longer exists.</source>
        <translation>O arquivo de áudio selecionado não existe mais.</translation>
    </message>
    <message>
        <source>The selected cover artwork no longer exists.</source>
        <translation>A arte da capa selecionada não existe mais.</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Envio cancelado.</translation>
    </message>
    <message>
        <source>Could not connect to Vorsai to upload the track.</source>
        <translation>Não foi possível conectar ao Vorsai para enviar a faixa.</translation>
    </message>
</context>
<context>
    <name>AudioDownload</name>
    <message>
        <source>Not enough free space to keep this track offline.</source>
        <translation>Não há espaço livre suficiente para manter esta faixa offline.</translation>
    </message>
    <message>
        <source>The offline copy could not be written: %1</source>
        <translation>Não foi possível gravar a cópia offline: %1</translation>
    </message>
    <message>
        <source>The service refused the track&apos;s audio (status %1).</source>
        <translation>O serviço recusou o áudio da faixa (status %1).</translation>
    </message>
    <message>
        <source>The service did not say how long the track&apos;s audio is.</source>
        <translation>O serviço não informou a duração do áudio da faixa.</translation>
    </message>
    <message>
        <source>The offline copy could not be written.</source>
        <translation>Não foi possível gravar a cópia offline.</translation>
    </message>
</context>
<context>
    <name>AuthenticatorSetupDialog</name>
    <message>
        <source>Set up authenticator</source>
        <translation>Configurar autenticador</translation>
    </message>
    <message>
        <source>Add this account to your authenticator app using the setup key below, then enter the 6-digit code.</source>
        <translation>Adicione esta conta ao seu app autenticador usando a chave de configuração abaixo e digite o código de 6 dígitos.</translation>
    </message>
    <message>
        <source>QR code of the authenticator URI</source>
        <translation>Código QR do URI do autenticador</translation>
    </message>
    <message>
        <source>Authenticator URI</source>
        <translation>URI do autenticador</translation>
    </message>
    <message>
        <source>Authenticator code</source>
        <translation>Código do autenticador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
</context>
<context>
    <name>BioField</name>
    <message>
        <source>Bio</source>
        <translation>Biografia</translation>
    </message>
</context>
<context>
    <name>CharacterCounter</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>CommentComposer</name>
    <message>
        <source>Write a comment…</source>
        <translation>Escreva um comentário…</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Publicar</translation>
    </message>
</context>
<context>
    <name>ConversationRow</name>
    <message>
        <source>Start a conversation</source>
        <translation>Iniciar uma conversa</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>DesktopMenuBar</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notificações na área de trabalho</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Capítulo anterior</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Próximo capítulo</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer de desligamento</translation>
    </message>
    <message>
        <source>Stop after this track</source>
        <translation>Parar após esta faixa</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Em 15 minutos</translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation>Em 30 minutos</translation>
    </message>
    <message>
        <source>In 45 minutes</source>
        <translation>Em 45 minutos</translation>
    </message>
    <message>
        <source>In 60 minutes</source>
        <translation>Em 60 minutos</translation>
    </message>
    <message>
        <source>Cancel sleep timer</source>
        <translation>Cancelar timer de desligamento</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Vorsai website</source>
        <translation>Site do Vorsai</translation>
    </message>
    <message>
        <source>About Vorsai</source>
        <translation>Sobre o Vorsai</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>EqualizerBands</name>
    <message>
        <source>%1k</source>
        <translation>%1 mil</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>FeedPageState</name>
    <message>
        <source>From People You Follow</source>
        <translation>De quem você segue</translation>
    </message>
    <message>
        <source>Follow artists in Discover to build your personal feed.</source>
        <translation>Siga artistas em Descobrir para montar seu feed pessoal.</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Descobrir</translation>
    </message>
    <message>
        <source>Nothing to show yet.</source>
        <translation>Nada para mostrar ainda.</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Em alta</translation>
    </message>
</context>
<context>
    <name>FileRequestDialog</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>FileTokenBackend</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Não foi possível remover %1: %2</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>o arquivo está danificado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>HeaderIcon</name>
    <message>
        <source>%1, %2 unread</source>
        <translation>%1, %2 não lidas</translation>
    </message>
</context>
<context>
    <name>KeyText</name>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barra invertida</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Botão Voltar</translation>
    </message>
    <message>
        <source>Play/Pause media key</source>
        <translation>Tecla de mídia Reproduzir/Pausar</translation>
    </message>
    <message>
        <source>Play media key</source>
        <translation>Tecla de mídia Reproduzir</translation>
    </message>
    <message>
        <source>Pause media key</source>
        <translation>Tecla de mídia Pausar</translation>
    </message>
    <message>
        <source>Stop media key</source>
        <translation>Tecla de mídia Parar</translation>
    </message>
    <message>
        <source>Next track media key</source>
        <translation>Tecla de mídia Próxima faixa</translation>
    </message>
    <message>
        <source>Previous track media key</source>
        <translation>Tecla de mídia Faixa anterior</translation>
    </message>
</context>
<context>
    <name>LanguagePreferences</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language of the texts</source>
        <translation>Idioma dos textos</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System language</source>
        <comment>the language of the texts</comment>
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Likes (%1)</source>
        <translation>Curtidas (%1)</translation>
    </message>
    <message>
        <source>Reposts (%1)</source>
        <translation>Reposts (%1)</translation>
    </message>
    <message>
        <source>Recently Played (%1)</source>
        <translation>Tocadas recentemente (%1)</translation>
    </message>
    <message>
        <source>Playlists (%1)</source>
        <translation>Playlists (%1)</translation>
    </message>
    <message>
        <source>My Uploads (%1)</source>
        <translation>Meus envios (%1)</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>Atualizar biblioteca</translation>
    </message>
</context>
<context>
    <name>LibraryPageState</name>
    <message>
        <source>Tracks you like will appear here.</source>
        <translation>As faixas que você curtir aparecerão aqui.</translation>
    </message>
    <message>
        <source>Tracks you repost will appear here.</source>
        <translation>As faixas que você repostar aparecerão aqui.</translation>
    </message>
    <message>
        <source>Tracks you play will appear here.</source>
        <translation>As faixas que você tocar aparecerão aqui.</translation>
    </message>
    <message>
        <source>Your uploaded tracks will appear here.</source>
        <translation>As faixas que você enviar aparecerão aqui.</translation>
    </message>
    <message>
        <source>Playlist created.</source>
        <translation>Playlist criada.</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Welcome to Vorsai</source>
        <translation>Boas-vindas ao Vorsai</translation>
    </message>
    <message>
        <source>Sign in to your Vorsai account</source>
        <translation>Entre na sua conta do Vorsai</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Nome de usuário ou e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>2FA code</source>
        <translation>Código 2FA</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Termine de entrar no seu navegador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>or continue with</source>
        <translation>ou continue com</translation>
    </message>
    <message>
        <source>SoundCloud</source>
        <translation>SoundCloud</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
</context>
<context>
    <name>LoginState</name>
    <message>
        <source>Could not open your browser.</source>
        <translation>Não foi possível abrir o seu navegador.</translation>
    </message>
    <message>
        <source>Social login timed out.</source>
        <translation>O tempo para entrar com a rede social se esgotou.</translation>
    </message>
</context>
<context>
    <name>LoopbackServer</name>
    <message>
        <source>Could not open a local port for the sign-in: %1</source>
        <translation>Não foi possível abrir uma porta local para entrar: %1</translation>
    </message>
</context>
<context>
    <name>MessageComposer</name>
    <message>
        <source>Write a message…</source>
        <translation>Escreva uma mensagem…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Enter adds a line · Ctrl+Enter sends</source>
        <translation>Enter adiciona uma linha · Ctrl+Enter envia</translation>
    </message>
</context>
<context>
    <name>MessageThreadPage</name>
    <message>
        <source>No messages yet. Say hello!</source>
        <translation>Nenhuma mensagem ainda. Diga olá!</translation>
    </message>
</context>
<context>
    <name>MessageThreadPageState</name>
    <message>
        <source>  •  Read</source>
        <translation>  •  Lida</translation>
    </message>
</context>
<context>
    <name>MessagesPage</name>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Private conversations</source>
        <translation>Conversas privadas</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>No conversations yet.</source>
        <translation>Nenhuma conversa ainda.</translation>
    </message>
    <message>
        <source>Open an artist profile and choose Message.</source>
        <translation>Abra o perfil de um artista e escolha Mensagem.</translation>
    </message>
</context>
<context>
    <name>Nav</name>
    <message>
        <source>%1% done</source>
        <translation>%1% concluído</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>NewPlaylistDialog</name>
    <message>
        <source>Create playlist</source>
        <translation>Criar playlist</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Título da playlist</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidade</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
</context>
<context>
    <name>NotificationPreferences</name>
    <message>
        <source>On the desktop</source>
        <translation>Na área de trabalho</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notificações na área de trabalho</translation>
    </message>
    <message>
        <source>Show new messages and notifications while the window is behind others.</source>
        <translation>Mostrar novas mensagens e notificações enquanto a janela estiver atrás de outras.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Marcar tudo como lido</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>No notifications yet.</source>
        <translation>Nenhuma notificação ainda.</translation>
    </message>
</context>
<context>
    <name>NotificationsPageState</name>
    <message>
        <source>You’re all caught up</source>
        <translation>Você está em dia</translation>
    </message>
    <message>
        <source>%1 unread</source>
        <translation>%1 não lidas</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>há %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>há %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>há %1 d</translation>
    </message>
    <message>
        <source>Activity on %1</source>
        <translation>Atividade em %1</translation>
    </message>
    <message>
        <source>New activity</source>
        <translation>Nova atividade</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Now playing</source>
        <translation>Tocando agora</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1; show the queue</source>
        <translation>%1; mostrar a fila</translation>
    </message>
    <message>
        <source>Show the queue</source>
        <translation>Mostrar a fila</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
    </message>
</context>
<context>
    <name>OfflineBar</name>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>OfflineMark</name>
    <message>
        <source>Kept offline</source>
        <translation>Mantida offline</translation>
    </message>
    <message>
        <source>Not kept offline: %1. Try again</source>
        <translation>Não foi mantida offline: %1. Tentar novamente</translation>
    </message>
    <message>
        <source>Keeping offline, %1 %</source>
        <translation>Mantendo offline, %1 %</translation>
    </message>
    <message>
        <source>Waiting to be kept offline</source>
        <translation>Aguardando para ser mantida offline</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Search kept tracks</source>
        <translation>Pesquisar faixas mantidas</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Por título</translation>
    </message>
    <message>
        <source>By artist</source>
        <translation>Por artista</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Maiores primeiro</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Remover cópia offline</translation>
    </message>
    <message>
        <source>No tracks kept offline yet. Choose “Keep offline” in a track&apos;s menu.</source>
        <translation>Nenhuma faixa mantida offline ainda. Escolha “Manter offline” no menu de uma faixa.</translation>
    </message>
    <message>
        <source>No kept track matches.</source>
        <translation>Nenhuma faixa mantida corresponde.</translation>
    </message>
</context>
<context>
    <name>OfflinePageState</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Remove all offline copies?</source>
        <translation>Remover todas as cópias offline?</translation>
    </message>
    <message>
        <source>Every track kept on this computer is removed; they play from the service again.</source>
        <translation>Todas as faixas mantidas neste computador serão removidas; elas voltarão a tocar pelo serviço.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Remover tudo</translation>
    </message>
</context>
<context>
    <name>OfflineStore</name>
    <message>
        <source>Waiting for the connection.</source>
        <translation>Aguardando a conexão.</translation>
    </message>
    <message>
        <source>A SoundCloud track cannot be kept offline: it plays in SoundCloud&apos;s own player.</source>
        <translation>Uma faixa do SoundCloud não pode ser mantida offline: ela toca no próprio player do SoundCloud.</translation>
    </message>
    <message>
        <source>Offline copies cannot be kept on this computer now.</source>
        <translation>Não é possível manter cópias offline neste computador agora.</translation>
    </message>
    <message>
        <source>This track does not fit in the space for offline tracks (%1 of %2 used).</source>
        <translation>Esta faixa não cabe no espaço para faixas offline (%1 de %2 usados).</translation>
    </message>
    <message>
        <source>The service no longer has this track.</source>
        <translation>O serviço não tem mais esta faixa.</translation>
    </message>
    <message>
        <source>The offline copy was missing or incomplete.</source>
        <translation>A cópia offline estava ausente ou incompleta.</translation>
    </message>
    <message>
        <source>The service gave no audio for this track.</source>
        <translation>O serviço não forneceu áudio para esta faixa.</translation>
    </message>
    <message>
        <source>The service&apos;s answers for this track do not add up.</source>
        <translation>As respostas do serviço para esta faixa não batem.</translation>
    </message>
    <message>
        <source>The service no longer has this track&apos;s audio.</source>
        <translation>O serviço não tem mais o áudio desta faixa.</translation>
    </message>
</context>
<context>
    <name>OutputDevices</name>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>“%1” is not connected: the sound plays on the system default.</source>
        <translation>“%1” não está conectado: o som toca no padrão do sistema.</translation>
    </message>
    <message>
        <source>“%1” is back: the sound plays there again.</source>
        <translation>“%1” voltou: o som toca nele novamente.</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>“%1” plays next.</source>
        <translation>“%1” toca a seguir.</translation>
    </message>
    <message>
        <source>“%1” added to the queue.</source>
        <translation>“%1” adicionada à fila.</translation>
    </message>
</context>
<context>
    <name>PlaybackPreferences</name>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>The queue</source>
        <translation>A fila</translation>
    </message>
    <message>
        <source>This track</source>
        <translation>Esta faixa</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Play the queue in a random order.</source>
        <translation>Reproduzir a fila em ordem aleatória.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>PlayerBar</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sleep timer: %1</source>
        <translation>Timer de desligamento: %1</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Position, %1</source>
        <translation>Posição, %1</translation>
    </message>
    <message>
        <source>Volume, %1</source>
        <translation>Volume, %1</translation>
    </message>
</context>
<context>
    <name>PlaylistCard</name>
    <message numerus="yes">
        <source>%n track(s) • %1</source>
        <translation>
            <numerusform>%n faixa • %1</numerusform>
            <numerusform>%n faixas • %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open playlist</source>
        <translation>Abrir playlist</translation>
    </message>
</context>
<context>
    <name>PlaylistLibrary</name>
    <message>
        <source>Your playlists</source>
        <translation>Suas playlists</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nova playlist</translation>
    </message>
    <message>
        <source>You have not created any playlists yet.</source>
        <translation>Você ainda não criou nenhuma playlist.</translation>
    </message>
</context>
<context>
    <name>PlaylistPage</name>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist não encontrada.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Excluir playlist</translation>
    </message>
    <message>
        <source>This playlist is empty.</source>
        <translation>Esta playlist está vazia.</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Remover cópia offline</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Manter offline</translation>
    </message>
</context>
<context>
    <name>PlaylistPageState</name>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>%1 tracks • %2</source>
        <translation>%1 faixas • %2</translation>
    </message>
    <message>
        <source>this playlist</source>
        <translation>esta playlist</translation>
    </message>
    <message>
        <source>Delete playlist?</source>
        <translation>Excluir playlist?</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Excluir “%1”?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>PlaylistTrackRow</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Remove from playlist</source>
        <translation>Remover da playlist</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>ProfileHeader</name>
    <message>
        <source>%1 followers  •  %2 following  •  %3 tracks</source>
        <translation>%1 seguidores  •  %2 seguindo  •  %3 faixas</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Deixar de seguir</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Artist unavailable</source>
        <translation>Artista indisponível</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>Reposts</source>
        <translation>Reposts</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Curtidas</translation>
    </message>
</context>
<context>
    <name>ProfilePageState</name>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>No reposts yet.</source>
        <translation>Nenhum repost ainda.</translation>
    </message>
    <message>
        <source>No liked tracks yet.</source>
        <translation>Nenhuma faixa curtida ainda.</translation>
    </message>
    <message>
        <source>No tracks yet.</source>
        <translation>Nenhuma faixa ainda.</translation>
    </message>
</context>
<context>
    <name>PushedPage</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>QueuePane</name>
    <message>
        <source>Up next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Nothing is queued. Play a track, or add one with its menu.</source>
        <translation>A fila está vazia. Toque uma faixa ou adicione uma pelo menu dela.</translation>
    </message>
    <message>
        <source>Now playing: %1, by %2</source>
        <translation>Tocando agora: %1, de %2</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message>
        <source>Now playing · %1</source>
        <translation>Tocando agora · %1</translation>
    </message>
    <message>
        <source>Remove from the queue</source>
        <translation>Remover da fila</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesDialog</name>
    <message>
        <source>Save your recovery codes</source>
        <translation>Salve seus códigos de recuperação</translation>
    </message>
    <message>
        <source>Store these somewhere safe. Each code can be used if you lose access to your authenticator.</source>
        <translation>Guarde-os em um lugar seguro. Cada código pode ser usado se você perder o acesso ao seu autenticador.</translation>
    </message>
    <message>
        <source>Save as text file…</source>
        <translation>Salvar como arquivo de texto…</translation>
    </message>
    <message>
        <source>I saved them</source>
        <translation>Já salvei</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesFile</name>
    <message>
        <source>Vorsai recovery codes. Each one signs in once, without the authenticator.</source>
        <translation>Códigos de recuperação do Vorsai. Cada um permite entrar uma vez, sem o autenticador.</translation>
    </message>
    <message>
        <source>Save recovery codes</source>
        <translation>Salvar códigos de recuperação</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The codes could not be saved: %1</source>
        <translation>Não foi possível salvar os códigos: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
</context>
<context>
    <name>ScreenContext</name>
    <message>
        <source>Track link copied to clipboard.</source>
        <translation>Link da faixa copiado para a área de transferência.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search tracks and artists</source>
        <translation>Pesquisar faixas e artistas</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Artistas</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the page&apos;s title: where tracks and artists are searched for</comment>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the button: start searching</comment>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Descobrir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Em alta</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Upload track</source>
        <translation>Enviar faixa</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Configurações da conta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>ServiceConnection</name>
    <message>
        <source>You&apos;re offline. Your offline tracks play; the rest comes back when the connection does.</source>
        <translation>Você está offline. Suas faixas offline tocam; o resto volta quando a conexão voltar.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The server did not return a valid session.</source>
        <translation>O servidor não retornou uma sessão válida.</translation>
    </message>
</context>
<context>
    <name>SessionStore</name>
    <message>
        <source>Could not save your session: %1</source>
        <translation>Não foi possível salvar sua sessão: %1</translation>
    </message>
    <message>
        <source>Could not remove your saved session: %1</source>
        <translation>Não foi possível remover sua sessão salva: %1</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>VIEW UPDATE</source>
        <translation>VER ATUALIZAÇÃO</translation>
    </message>
    <message>
        <source>Resumed at %1</source>
        <translation>Retomado em %1</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Começar do início</translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message>
        <source>New Vorsai update available: v%1</source>
        <translation>Nova atualização do Vorsai disponível: v%1</translation>
    </message>
    <message>
        <source>Vorsai is up to date.</source>
        <translation>O Vorsai está atualizado.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Não foi possível verificar atualizações: %1</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Próximo capítulo</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Capítulo anterior</translation>
    </message>
    <message>
        <source>Forward 10 seconds</source>
        <translation>Avançar 10 segundos</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>Voltar 10 segundos</translation>
    </message>
    <message>
        <source>Forward 1 minute</source>
        <translation>Avançar 1 minuto</translation>
    </message>
    <message>
        <source>Back 1 minute</source>
        <translation>Voltar 1 minuto</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / Ativar som</translation>
    </message>
    <message>
        <source>Shuffle on / off</source>
        <translation>Ativar / desativar aleatório</translation>
    </message>
    <message>
        <source>Repeat: off, then the queue, then this track</source>
        <translation>Repetir: desativado, depois a fila, depois esta faixa</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Close the page</source>
        <translation>Fechar a página</translation>
    </message>
    <message>
        <source>Open the menus</source>
        <translation>Abrir os menus</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Seções</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <source>VORSAI</source>
        <translation>VORSAI</translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation>Saindo da conta…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair da conta</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>End of track</source>
        <translation>Fim da faixa</translation>
    </message>
</context>
<context>
    <name>SocialSignIn</name>
    <message>
        <source>Social login failed: %1</source>
        <translation>Falha ao entrar com a rede social: %1</translation>
    </message>
    <message>
        <source>The social login did not return a valid code.</source>
        <translation>O login pela rede social não retornou um código válido.</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCard</name>
    <message>
        <source>Loading SoundCloud player…</source>
        <translation>Carregando o player do SoundCloud…</translation>
    </message>
    <message>
        <source>SoundCloud player unavailable</source>
        <translation>Player do SoundCloud indisponível</translation>
    </message>
    <message>
        <source>Open on SoundCloud</source>
        <translation>Abrir no SoundCloud</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCardState</name>
    <message>
        <source>This SoundCloud track has no valid external URL.</source>
        <translation>Esta faixa do SoundCloud não tem um URL externo válido.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>A visualização web foi fechada.</translation>
    </message>
</context>
<context>
    <name>SoundPreferences</name>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Bass boost</source>
        <translation>Reforço de graves</translation>
    </message>
    <message>
        <source>Treble boost</source>
        <translation>Reforço de agudos</translation>
    </message>
    <message>
        <source>Vocal</source>
        <translation>Vocal</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Clube</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Dispositivo de saída</translation>
    </message>
    <message>
        <source>Play every track at the same loudness</source>
        <translation>Tocar todas as faixas com o mesmo volume</translation>
    </message>
    <message>
        <source>A quiet mix and a loud one sound about as loud.</source>
        <translation>Um mix baixo e um alto soam com volume parecido.</translation>
    </message>
    <message>
        <source>Equaliser</source>
        <translation>Equalizador</translation>
    </message>
    <message>
        <source>Raise or lower ten bands of the sound.</source>
        <translation>Aumente ou diminua dez bandas do som.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Equaliser preset</source>
        <translation>Predefinição do equalizador</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Show Vorsai</source>
        <translation>Mostrar o Vorsai</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>TrackCard</name>
    <message>
        <source>%1, by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message>
        <source>Open in the SoundCloud player</source>
        <translation>Abrir no player do SoundCloud</translation>
    </message>
    <message>
        <source>Playing; play again</source>
        <translation>Tocando; tocar novamente</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Open %1 in the SoundCloud player</source>
        <translation>Abrir %1 no player do SoundCloud</translation>
    </message>
    <message>
        <source>Play %1 again</source>
        <translation>Tocar %1 novamente</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Tocar %1</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Tocando agora</translation>
    </message>
</context>
<context>
    <name>TrackGrid</name>
    <message>
        <source>Tracks: %1</source>
        <translation>Faixas: %1</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>SoundCloud player below</source>
        <translation>Player do SoundCloud abaixo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Curtida</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Curtir</translation>
    </message>
    <message>
        <source>Reposted</source>
        <translation>Repostada</translation>
    </message>
    <message>
        <source>Repost</source>
        <translation>Repostar</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Remover cópia offline</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Manter offline</translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>SoundCloud tracks play in SoundCloud&apos;s player, not in the queue.</source>
        <translation>As faixas do SoundCloud tocam no player do SoundCloud, não na fila.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Tocar a seguir</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Adicionar à fila</translation>
    </message>
    <message>
        <source>Open track</source>
        <translation>Abrir faixa</translation>
    </message>
    <message>
        <source>Open artist</source>
        <translation>Abrir artista</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Remover cópia offline</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Manter offline</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Remover da fila</translation>
    </message>
</context>
<context>
    <name>TrackPage</name>
    <message>
        <source>Track</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Track unavailable</source>
        <translation>Faixa indisponível</translation>
    </message>
    <message>
        <source>SoundCloud Player</source>
        <translation>Player do SoundCloud</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Nenhum comentário ainda.</translation>
    </message>
</context>
<context>
    <name>TrackPageState</name>
    <message>
        <source>%1 plays  •  %2 likes  •  %3 reposts  •  %4 comments</source>
        <translation>%1 reproduções  •  %2 curtidas  •  %3 reposts  •  %4 comentários</translation>
    </message>
</context>
<context>
    <name>Tracklist</name>
    <message>
        <source>Tracklist</source>
        <translation>Lista de faixas</translation>
    </message>
    <message>
        <source>Play from %1, %2</source>
        <translation>Tocar a partir de %1, %2</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Vorsai %1 available</source>
        <translation>Vorsai %1 disponível</translation>
    </message>
    <message>
        <source>You are using Vorsai %1.</source>
        <translation>Você está usando o Vorsai %1.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Baixar atualização</translation>
    </message>
</context>
<context>
    <name>UploadPage</name>
    <message>
        <source>Upload Track</source>
        <translation>Enviar faixa</translation>
    </message>
    <message>
        <source>Publish to Vorsai</source>
        <translation>Publicar no Vorsai</translation>
    </message>
    <message>
        <source>Drop the file to choose it.</source>
        <translation>Solte o arquivo para escolhê-lo.</translation>
    </message>
    <message>
        <source>Upload MP3, WAV, FLAC, M4A or AAC using your Vorsai account.</source>
        <translation>Envie MP3, WAV, FLAC, M4A ou AAC usando sua conta do Vorsai.</translation>
    </message>
    <message>
        <source>Audio file *</source>
        <translation>Arquivo de áudio *</translation>
    </message>
    <message>
        <source>Choose audio file</source>
        <translation>Escolher arquivo de áudio</translation>
    </message>
    <message>
        <source>Cover artwork</source>
        <translation>Arte da capa</translation>
    </message>
    <message>
        <source>Choose JPG, PNG or WebP (optional)</source>
        <translation>Escolha JPG, PNG ou WebP (opcional)</translation>
    </message>
    <message>
        <source>Remove artwork</source>
        <translation>Remover arte</translation>
    </message>
    <message>
        <source>Track title *</source>
        <translation>Título da faixa *</translation>
    </message>
    <message>
        <source>Track title</source>
        <translation>Título da faixa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Tell listeners about the track</source>
        <translation>Conte aos ouvintes sobre a faixa</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>e.g. House</source>
        <translation>ex.: House</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>club, remix, 2026</source>
        <translation>club, remix, 2026</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidade</translation>
    </message>
    <message>
        <source>Track type</source>
        <translation>Tipo de faixa</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Permitir downloads</translation>
    </message>
    <message>
        <source>Let listeners download the uploaded audio file.</source>
        <translation>Permitir que os ouvintes baixem o arquivo de áudio enviado.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Publish Track</source>
        <translation>Publicar faixa</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Cancelar envio</translation>
    </message>
    <message>
        <source>The upload goes on while you visit other sections. Signing out or quitting cancels it.</source>
        <translation>O envio continua enquanto você visita outras seções. Sair da conta ou fechar o aplicativo cancela o envio.</translation>
    </message>
</context>
<context>
    <name>UploadPageState</name>
    <message>
        <source>Upload cancelled: “%1” was not published.</source>
        <translation>Envio cancelado: “%1” não foi publicada.</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pública</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privada</translation>
    </message>
    <message>
        <source>Unlisted</source>
        <translation>Não listada</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Remix</source>
        <translation>Remix</translation>
    </message>
    <message>
        <source>Bootleg</source>
        <translation>Bootleg</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Choose audio file</source>
        <translation>Escolher arquivo de áudio</translation>
    </message>
    <message>
        <source>Choose cover artwork</source>
        <translation>Escolher arte da capa</translation>
    </message>
    <message>
        <source>Enter a track title.</source>
        <translation>Digite um título para a faixa.</translation>
    </message>
    <message>
        <source>Track title must be 160 characters or fewer.</source>
        <translation>O título da faixa deve ter no máximo 160 caracteres.</translation>
    </message>
    <message>
        <source>Choose an audio file first.</source>
        <translation>Escolha um arquivo de áudio primeiro.</translation>
    </message>
    <message>
        <source>Upload failed. Please try again.</source>
        <translation>Falha no envio. Tente novamente.</translation>
    </message>
    <message>
        <source>Track published.</source>
        <translation>Faixa publicada.</translation>
    </message>
    <message>
        <source>Track published: %1</source>
        <translation>Faixa publicada: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>“%1” was not published: %2</source>
        <translation>“%1” não foi publicada: %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 de %2 (%3%)</translation>
    </message>
</context>
<context>
    <name>VerificationRequestDialog</name>
    <message>
        <source>Request verification</source>
        <translation>Solicitar verificação</translation>
    </message>
    <message>
        <source>Tell us why this account should be verified</source>
        <translation>Conte por que esta conta deve ser verificada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Enviar solicitação</translation>
    </message>
</context>
<context>
    <name>VorPlayer</name>
    <message>
        <source>Shuffle: on</source>
        <translation>Aleatório: ativado</translation>
    </message>
    <message>
        <source>Shuffle: off</source>
        <translation>Aleatório: desativado</translation>
    </message>
    <message>
        <source>Repeat: the queue</source>
        <translation>Repetir: a fila</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Repetir: esta faixa</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Repetir: desativado</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Could not play “%1”.</source>
        <translation>Não foi possível tocar “%1”.</translation>
    </message>
    <message>
        <source>The offline copy could not be played.</source>
        <translation>Não foi possível tocar a cópia offline.</translation>
    </message>
</context>
<context>
    <name>VorsaiApp</name>
    <message>
        <source>Vorsai</source>
        <translation>Vorsai</translation>
    </message>
</context>
<context>
    <name>WindowPreferences</name>
    <message>
        <source>Closing the window</source>
        <translation>Ao fechar a janela</translation>
    </message>
    <message>
        <source>Keep playing in the tray when the window closes</source>
        <translation>Continuar tocando na bandeja quando a janela for fechada</translation>
    </message>
    <message>
        <source>The music goes on and an icon in the tray brings the window back. Quit from its menu or with %1.</source>
        <translation>A música continua e um ícone na bandeja traz a janela de volta. Saia pelo menu dele ou com %1.</translation>
    </message>
    <message>
        <source>This desktop has no tray to show the icon in.</source>
        <translation>Esta área de trabalho não tem uma bandeja para mostrar o ícone.</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>messagetimes</name>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 d</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>há %n min</numerusform>
            <numerusform>há %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Hoje %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Ontem %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>unreadnotices</name>
    <message numerus="yes">
        <source>%n new message(s)</source>
        <translation>
            <numerusform>%n nova mensagem</numerusform>
            <numerusform>%n novas mensagens</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message numerus="yes">
        <source>%n new message(s) from %1</source>
        <translation>
            <numerusform>%n nova mensagem de %1</numerusform>
            <numerusform>%n novas mensagens de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the conversation to read it.</source>
        <translation>Abra a conversa para lê-la.</translation>
    </message>
    <message numerus="yes">
        <source>%n new notification(s)</source>
        <translation>
            <numerusform>%n nova notificação</numerusform>
            <numerusform>%n novas notificações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>webview</name>
    <message>
        <source>Qt WebEngine was not set up when the application started.</source>
        <translation>O Qt WebEngine não foi configurado quando o aplicativo foi iniciado.</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing.</source>
        <translation>O Qt WebEngine não está instalado: o processo de página dele (QtWebEngineProcess) está ausente.</translation>
    </message>
    <message>
        <source>Qt WebEngine cannot start its sandbox for the system administrator (root).</source>
        <translation>O Qt WebEngine não consegue iniciar o sandbox para o administrador do sistema (root).</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its library could not be loaded.</source>
        <translation>O Qt WebEngine não está instalado: não foi possível carregar a biblioteca dele.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>A visualização web foi fechada.</translation>
    </message>
    <message>
        <source>The web view has no place in a window to show in.</source>
        <translation>A visualização web não tem lugar em uma janela para ser exibida.</translation>
    </message>
    <message>
        <source>Qt WebEngine could not be started: its QML module (QtWebEngine) is not installed.</source>
        <translation>Não foi possível iniciar o Qt WebEngine: o módulo QML dele (QtWebEngine) não está instalado.</translation>
    </message>
    <message>
        <source>The web view has not been started.</source>
        <translation>A visualização web não foi iniciada.</translation>
    </message>
    <message>
        <source>The web view does not let its pop-up windows be turned off.</source>
        <translation>A visualização web não permite desativar suas janelas pop-up.</translation>
    </message>
</context>
</TS>
