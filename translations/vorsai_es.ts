<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorsai</source>
        <translation>Vorsai</translation>
    </message>
    <message>
        <source>Native Vorsai desktop application for %1.</source>
        <translation>Aplicación de escritorio nativa de Vorsai para %1.</translation>
    </message>
    <message>
        <source>View licenses</source>
        <translation>Ver licencias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>The Qt Company Ltd. and other contributors. Window toolkit, networking, QML.</source>
        <translation>The Qt Company Ltd. y otros colaboradores. Kit de ventanas, red, QML.</translation>
    </message>
    <message>
        <source>The mpv developers. Audio decoding and playback.</source>
        <translation>Los desarrolladores de mpv. Decodificación y reproducción de audio.</translation>
    </message>
    <message>
        <source>Daniel Vrátil. C++ coroutines for Qt.</source>
        <translation>Daniel Vrátil. Corrutinas de C++ para Qt.</translation>
    </message>
    <message>
        <source>Niels Lohmann. JSON for modern C++.</source>
        <translation>Niels Lohmann. JSON para C++ moderno.</translation>
    </message>
    <message>
        <source>Frank Osterfeld and contributors. Access to the system&apos;s credential store.</source>
        <translation>Frank Osterfeld y colaboradores. Acceso al almacén de credenciales del sistema.</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Fuente Material Icons</translation>
    </message>
    <message>
        <source>Google. The icons of the interface.</source>
        <translation>Google. Los iconos de la interfaz.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account Settings</source>
        <translation>Ajustes de la cuenta</translation>
    </message>
    <message>
        <source>Profile &amp; account</source>
        <translation>Perfil y cuenta</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Verified account</source>
        <translation>Cuenta verificada</translation>
    </message>
    <message>
        <source>Your Vorsai account is verified.</source>
        <translation>Tu cuenta de Vorsai está verificada.</translation>
    </message>
    <message>
        <source>Request verification</source>
        <translation>Solicitar verificación</translation>
    </message>
    <message>
        <source>Password &amp; two-factor authentication</source>
        <translation>Contraseña y autenticación en dos pasos</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Set a password</source>
        <translation>Establecer una contraseña</translation>
    </message>
    <message>
        <source>Two-factor authentication is ON</source>
        <translation>La autenticación en dos pasos está ACTIVADA</translation>
    </message>
    <message>
        <source>Two-factor authentication is OFF</source>
        <translation>La autenticación en dos pasos está DESACTIVADA</translation>
    </message>
    <message>
        <source>Use an authenticator app and recovery codes for extra account security.</source>
        <translation>Usa una app de autenticación y códigos de recuperación para proteger mejor tu cuenta.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Active sessions</source>
        <translation>Sesiones activas</translation>
    </message>
    <message>
        <source>Sign out other sessions</source>
        <translation>Cerrar las demás sesiones</translation>
    </message>
    <message>
        <source>No active sessions found.</source>
        <translation>No se han encontrado sesiones activas.</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revocar</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>Estado de la cuenta</translation>
    </message>
    <message>
        <source>Deactivation signs you out everywhere and makes the account inactive. The account cannot be deleted for good from the app: deactivate it here, and ask Vorsai support to delete it.</source>
        <translation>Al desactivarla se cierra tu sesión en todas partes y la cuenta queda inactiva. La cuenta no se puede eliminar definitivamente desde la app: desactívala aquí y pide al soporte de Vorsai que la elimine.</translation>
    </message>
    <message>
        <source>Deactivate account</source>
        <translation>Desactivar cuenta</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPageState</name>
    <message>
        <source>Not verified</source>
        <translation>Sin verificar</translation>
    </message>
    <message>
        <source>Request: %1</source>
        <translation>Solicitud: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Admin note: %1</source>
        <translation>Nota del administrador: %1</translation>
    </message>
    <message>
        <source>Verification requests are reviewed by Vorsai administrators.</source>
        <translation>Los administradores de Vorsai revisan las solicitudes de verificación.</translation>
    </message>
    <message numerus="yes">
        <source>%n active session(s)</source>
        <translation>
            <numerusform>%n sesión activa</numerusform>
            <numerusform>%n sesiones activas</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source> (This device)</source>
        <translation> (este dispositivo)</translation>
    </message>
    <message>
        <source>  •  Last seen: </source>
        <translation>  •  Última actividad: </translation>
    </message>
    <message>
        <source>Account updated.</source>
        <translation>Cuenta actualizada.</translation>
    </message>
    <message>
        <source>Verification request sent.</source>
        <translation>Solicitud de verificación enviada.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <translation>Contraseña cambiada.</translation>
    </message>
    <message>
        <source>Disable two-factor authentication</source>
        <translation>Desactivar la autenticación en dos pasos</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Authenticator or recovery code</source>
        <translation>Código de autenticación o de recuperación</translation>
    </message>
    <message>
        <source>Two-factor authentication disabled.</source>
        <translation>Autenticación en dos pasos desactivada.</translation>
    </message>
    <message>
        <source>Other sessions revoked.</source>
        <translation>Se han revocado las demás sesiones.</translation>
    </message>
    <message>
        <source>Deactivate account?</source>
        <translation>¿Desactivar la cuenta?</translation>
    </message>
    <message>
        <source>Your account will be deactivated and all active sessions will be signed out. This is not the same as permanently deleting your data.</source>
        <translation>Tu cuenta se desactivará y se cerrarán todas las sesiones activas. No es lo mismo que eliminar tus datos de forma permanente.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Confirm deactivation</source>
        <translation>Confirmar desactivación</translation>
    </message>
</context>
<context>
    <name>Api</name>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>La respuesta del servidor es demasiado grande.</translation>
    </message>
    <message>
        <source>The server returned an invalid response.</source>
        <translation>El servidor ha devuelto una respuesta no válida.</translation>
    </message>
    <message>
        <source>The server returned an invalid upload response.</source>
        <translation>El servidor ha devuelto una respuesta de subida no válida.</translation>
    </message>
    <message>
        <source>The server stopped responding.</source>
        <translation>El servidor ha dejado de responder.</translation>
    </message>
    <message>
        <source>Could not reach Vorsai. Check your connection and try again.</source>
        <translation>No se ha podido conectar con Vorsai. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The connection to Vorsai broke off. Check your connection and try again.</source>
        <translation>Se ha cortado la conexión con Vorsai. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>La conexión se cerró antes de recibir la respuesta completa.</translation>
    </message>
    <message>
        <source>The server redirected the request to another address, which is not followed.</source>
        <translation>El servidor ha redirigido la solicitud a otra dirección, que no se sigue.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se ha podido leer %1: %2</translation>
    </message>
    <message>
        <source>The selected audio file no longer exists.</source>
        <translation>El archivo de audio seleccionado ya no existe.</translation>
    </message>
    <message>
        <source>The selected cover artwork no longer exists.</source>
        <translation>La portada seleccionada ya no existe.</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Subida cancelada.</translation>
    </message>
    <message>
        <source>Could not connect to Vorsai to upload the track.</source>
        <translation>No se ha podido conectar con Vorsai para subir la pista.</translation>
    </message>
</context>
<context>
    <name>AudioDownload</name>
    <message>
        <source>Not enough free space to keep this track offline.</source>
        <translation>No hay suficiente espacio libre para guardar esta pista sin conexión.</translation>
    </message>
    <message>
        <source>The offline copy could not be written: %1</source>
        <translation>No se ha podido escribir la copia sin conexión: %1</translation>
    </message>
    <message>
        <source>The service refused the track&apos;s audio (status %1).</source>
        <translation>El servicio ha rechazado el audio de la pista (estado %1).</translation>
    </message>
    <message>
        <source>The service did not say how long the track&apos;s audio is.</source>
        <translation>El servicio no ha indicado la duración del audio de la pista.</translation>
    </message>
    <message>
        <source>The offline copy could not be written.</source>
        <translation>No se ha podido escribir la copia sin conexión.</translation>
    </message>
</context>
<context>
    <name>AuthenticatorSetupDialog</name>
    <message>
        <source>Set up authenticator</source>
        <translation>Configurar la autenticación</translation>
    </message>
    <message>
        <source>Add this account to your authenticator app using the setup key below, then enter the 6-digit code.</source>
        <translation>Añade esta cuenta a tu app de autenticación con la clave de configuración de abajo y escribe el código de 6 dígitos.</translation>
    </message>
    <message>
        <source>QR code of the authenticator URI</source>
        <translation>Código QR de la URI de autenticación</translation>
    </message>
    <message>
        <source>Authenticator URI</source>
        <translation>URI de autenticación</translation>
    </message>
    <message>
        <source>Authenticator code</source>
        <translation>Código de autenticación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>BioField</name>
    <message>
        <source>Bio</source>
        <translation>Biografía</translation>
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
        <translation>Escribe un comentario…</translation>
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
        <translation>Iniciar una conversación</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notificaciones de escritorio</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Capítulo anterior</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Capítulo siguiente</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Stop after this track</source>
        <translation>Detener después de esta pista</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Dentro de 15 minutos</translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation>Dentro de 30 minutos</translation>
    </message>
    <message>
        <source>In 45 minutes</source>
        <translation>Dentro de 45 minutos</translation>
    </message>
    <message>
        <source>In 60 minutes</source>
        <translation>Dentro de 60 minutos</translation>
    </message>
    <message>
        <source>Cancel sleep timer</source>
        <translation>Cancelar el temporizador de apagado</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Vorsai website</source>
        <translation>Sitio web de Vorsai</translation>
    </message>
    <message>
        <source>About Vorsai</source>
        <translation>Acerca de Vorsai</translation>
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
        <translation>%1k</translation>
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
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>FeedPageState</name>
    <message>
        <source>From People You Follow</source>
        <translation>De la gente a la que sigues</translation>
    </message>
    <message>
        <source>Follow artists in Discover to build your personal feed.</source>
        <translation>Sigue a artistas en Descubrir para crear tu feed personal.</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Descubrir</translation>
    </message>
    <message>
        <source>Nothing to show yet.</source>
        <translation>Todavía no hay nada que mostrar.</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Tendencias</translation>
    </message>
</context>
<context>
    <name>FileRequestDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>FileTokenBackend</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se ha podido leer %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>No se ha podido eliminar %1: %2</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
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
        <translation>%1, %2 sin leer</translation>
    </message>
</context>
<context>
    <name>KeyText</name>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punto</translation>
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
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Botón Atrás</translation>
    </message>
    <message>
        <source>Play/Pause media key</source>
        <translation>Tecla multimedia Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Play media key</source>
        <translation>Tecla multimedia Reproducir</translation>
    </message>
    <message>
        <source>Pause media key</source>
        <translation>Tecla multimedia Pausa</translation>
    </message>
    <message>
        <source>Stop media key</source>
        <translation>Tecla multimedia Detener</translation>
    </message>
    <message>
        <source>Next track media key</source>
        <translation>Tecla multimedia Pista siguiente</translation>
    </message>
    <message>
        <source>Previous track media key</source>
        <translation>Tecla multimedia Pista anterior</translation>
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
        <translation>Idioma de los textos</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System language</source>
        <comment>the language of the texts</comment>
        <translation>Idioma del sistema</translation>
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
        <translation>Me gusta (%1)</translation>
    </message>
    <message>
        <source>Reposts (%1)</source>
        <translation>Republicaciones (%1)</translation>
    </message>
    <message>
        <source>Recently Played (%1)</source>
        <translation>Reproducidas recientemente (%1)</translation>
    </message>
    <message>
        <source>Playlists (%1)</source>
        <translation>Playlists (%1)</translation>
    </message>
    <message>
        <source>My Uploads (%1)</source>
        <translation>Mis subidas (%1)</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>Actualizar la biblioteca</translation>
    </message>
</context>
<context>
    <name>LibraryPageState</name>
    <message>
        <source>Tracks you like will appear here.</source>
        <translation>Las pistas que te gusten aparecerán aquí.</translation>
    </message>
    <message>
        <source>Tracks you repost will appear here.</source>
        <translation>Las pistas que republiques aparecerán aquí.</translation>
    </message>
    <message>
        <source>Tracks you play will appear here.</source>
        <translation>Las pistas que reproduzcas aparecerán aquí.</translation>
    </message>
    <message>
        <source>Your uploaded tracks will appear here.</source>
        <translation>Las pistas que subas aparecerán aquí.</translation>
    </message>
    <message>
        <source>Playlist created.</source>
        <translation>Playlist creada.</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Welcome to Vorsai</source>
        <translation>Te damos la bienvenida a Vorsai</translation>
    </message>
    <message>
        <source>Sign in to your Vorsai account</source>
        <translation>Inicia sesión en tu cuenta de Vorsai</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Usuario o correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>2FA code</source>
        <translation>Código 2FA</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Termina de iniciar sesión en tu navegador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>or continue with</source>
        <translation>o continúa con</translation>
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
        <translation>No se ha podido abrir tu navegador.</translation>
    </message>
    <message>
        <source>Social login timed out.</source>
        <translation>Se ha agotado el tiempo para iniciar sesión con la red social.</translation>
    </message>
</context>
<context>
    <name>LoopbackServer</name>
    <message>
        <source>Could not open a local port for the sign-in: %1</source>
        <translation>No se ha podido abrir un puerto local para iniciar sesión: %1</translation>
    </message>
</context>
<context>
    <name>MessageComposer</name>
    <message>
        <source>Write a message…</source>
        <translation>Escribe un mensaje…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Enter adds a line · Ctrl+Enter sends</source>
        <translation>Intro añade una línea · Ctrl+Intro envía</translation>
    </message>
</context>
<context>
    <name>MessageThreadPage</name>
    <message>
        <source>No messages yet. Say hello!</source>
        <translation>Todavía no hay mensajes. ¡Saluda!</translation>
    </message>
</context>
<context>
    <name>MessageThreadPageState</name>
    <message>
        <source>  •  Read</source>
        <translation>  •  Leído</translation>
    </message>
</context>
<context>
    <name>MessagesPage</name>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Private conversations</source>
        <translation>Conversaciones privadas</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>No conversations yet.</source>
        <translation>Todavía no hay conversaciones.</translation>
    </message>
    <message>
        <source>Open an artist profile and choose Message.</source>
        <translation>Abre el perfil de un artista y elige Mensaje.</translation>
    </message>
</context>
<context>
    <name>Nav</name>
    <message>
        <source>%1% done</source>
        <translation>%1 % completado</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>NewPlaylistDialog</name>
    <message>
        <source>Create playlist</source>
        <translation>Crear playlist</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Título de la playlist</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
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
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>NotificationPreferences</name>
    <message>
        <source>On the desktop</source>
        <translation>En el escritorio</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notificaciones de escritorio</translation>
    </message>
    <message>
        <source>Show new messages and notifications while the window is behind others.</source>
        <translation>Mostrar los mensajes y notificaciones nuevos mientras la ventana está detrás de otras.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>No notifications yet.</source>
        <translation>Todavía no hay notificaciones.</translation>
    </message>
</context>
<context>
    <name>NotificationsPageState</name>
    <message>
        <source>You’re all caught up</source>
        <translation>Estás al día</translation>
    </message>
    <message>
        <source>%1 unread</source>
        <translation>%1 sin leer</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>hace %1 d</translation>
    </message>
    <message>
        <source>Activity on %1</source>
        <translation>Actividad en %1</translation>
    </message>
    <message>
        <source>New activity</source>
        <translation>Nueva actividad</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Now playing</source>
        <translation>Sonando ahora</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1; show the queue</source>
        <translation>%1; mostrar la cola</translation>
    </message>
    <message>
        <source>Show the queue</source>
        <translation>Mostrar la cola</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
</context>
<context>
    <name>OfflineBar</name>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>OfflineMark</name>
    <message>
        <source>Kept offline</source>
        <translation>Guardada sin conexión</translation>
    </message>
    <message>
        <source>Not kept offline: %1. Try again</source>
        <translation>No se ha guardado sin conexión: %1. Reintentar</translation>
    </message>
    <message>
        <source>Keeping offline, %1 %</source>
        <translation>Guardando sin conexión, %1 %</translation>
    </message>
    <message>
        <source>Waiting to be kept offline</source>
        <translation>Esperando para guardarse sin conexión</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Search kept tracks</source>
        <translation>Buscar en las pistas guardadas</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Más recientes primero</translation>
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
        <translation>Más grandes primero</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Quitar todas</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Quitar la copia sin conexión</translation>
    </message>
    <message>
        <source>No tracks kept offline yet. Choose “Keep offline” in a track&apos;s menu.</source>
        <translation>Todavía no hay pistas guardadas sin conexión. Elige «Guardar sin conexión» en el menú de una pista.</translation>
    </message>
    <message>
        <source>No kept track matches.</source>
        <translation>Ninguna pista guardada coincide.</translation>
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
        <translation>¿Quitar todas las copias sin conexión?</translation>
    </message>
    <message>
        <source>Every track kept on this computer is removed; they play from the service again.</source>
        <translation>Se quitan todas las pistas guardadas en este ordenador; volverán a reproducirse desde el servicio.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Quitar todas</translation>
    </message>
</context>
<context>
    <name>OfflineStore</name>
    <message>
        <source>Waiting for the connection.</source>
        <translation>Esperando la conexión.</translation>
    </message>
    <message>
        <source>A SoundCloud track cannot be kept offline: it plays in SoundCloud&apos;s own player.</source>
        <translation>Una pista de SoundCloud no se puede guardar sin conexión: se reproduce en el reproductor de SoundCloud.</translation>
    </message>
    <message>
        <source>Offline copies cannot be kept on this computer now.</source>
        <translation>Ahora no se pueden guardar copias sin conexión en este ordenador.</translation>
    </message>
    <message>
        <source>This track does not fit in the space for offline tracks (%1 of %2 used).</source>
        <translation>Esta pista no cabe en el espacio para pistas sin conexión (%1 de %2 usado).</translation>
    </message>
    <message>
        <source>The service no longer has this track.</source>
        <translation>El servicio ya no tiene esta pista.</translation>
    </message>
    <message>
        <source>The offline copy was missing or incomplete.</source>
        <translation>Faltaba la copia sin conexión o estaba incompleta.</translation>
    </message>
    <message>
        <source>The service gave no audio for this track.</source>
        <translation>El servicio no ha dado audio para esta pista.</translation>
    </message>
    <message>
        <source>The service&apos;s answers for this track do not add up.</source>
        <translation>Las respuestas del servicio para esta pista no cuadran.</translation>
    </message>
    <message>
        <source>The service no longer has this track&apos;s audio.</source>
        <translation>El servicio ya no tiene el audio de esta pista.</translation>
    </message>
</context>
<context>
    <name>OutputDevices</name>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>“%1” is not connected: the sound plays on the system default.</source>
        <translation>«%1» no está conectado: el sonido se reproduce en el predeterminado del sistema.</translation>
    </message>
    <message>
        <source>“%1” is back: the sound plays there again.</source>
        <translation>«%1» ha vuelto: el sonido se reproduce de nuevo allí.</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>“%1” plays next.</source>
        <translation>«%1» suena a continuación.</translation>
    </message>
    <message>
        <source>“%1” added to the queue.</source>
        <translation>«%1» añadida a la cola.</translation>
    </message>
</context>
<context>
    <name>PlaybackPreferences</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>The queue</source>
        <translation>La cola</translation>
    </message>
    <message>
        <source>This track</source>
        <translation>Esta pista</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Play the queue in a random order.</source>
        <translation>Reproducir la cola en orden aleatorio.</translation>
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
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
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
        <translation>Temporizador de apagado: %1</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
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
        <translation>Posición, %1</translation>
    </message>
    <message>
        <source>Volume, %1</source>
        <translation>Volumen, %1</translation>
    </message>
</context>
<context>
    <name>PlaylistCard</name>
    <message numerus="yes">
        <source>%n track(s) • %1</source>
        <translation>
            <numerusform>%n pista • %1</numerusform>
            <numerusform>%n pistas • %1</numerusform>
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
        <translation>Tus playlists</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nueva playlist</translation>
    </message>
    <message>
        <source>You have not created any playlists yet.</source>
        <translation>Todavía no has creado ninguna playlist.</translation>
    </message>
</context>
<context>
    <name>PlaylistPage</name>
    <message>
        <source>Playlist not found.</source>
        <translation>No se ha encontrado la playlist.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Eliminar playlist</translation>
    </message>
    <message>
        <source>This playlist is empty.</source>
        <translation>Esta playlist está vacía.</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Quitar la copia sin conexión</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Guardar sin conexión</translation>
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
        <translation>%1 pistas • %2</translation>
    </message>
    <message>
        <source>this playlist</source>
        <translation>esta playlist</translation>
    </message>
    <message>
        <source>Delete playlist?</source>
        <translation>¿Eliminar la playlist?</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>PlaylistTrackRow</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Remove from playlist</source>
        <translation>Quitar de la playlist</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>%1 seguidores  •  %2 seguidos  •  %3 pistas</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Dejar de seguir</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Artist unavailable</source>
        <translation>Artista no disponible</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Reposts</source>
        <translation>Republicaciones</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Me gusta</translation>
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
        <translation>Todavía no hay republicaciones.</translation>
    </message>
    <message>
        <source>No liked tracks yet.</source>
        <translation>Todavía no hay pistas marcadas con Me gusta.</translation>
    </message>
    <message>
        <source>No tracks yet.</source>
        <translation>Todavía no hay pistas.</translation>
    </message>
</context>
<context>
    <name>PushedPage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>QueuePane</name>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nothing is queued. Play a track, or add one with its menu.</source>
        <translation>No hay nada en la cola. Reproduce una pista o añade una desde su menú.</translation>
    </message>
    <message>
        <source>Now playing: %1, by %2</source>
        <translation>Sonando ahora: %1, de %2</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message>
        <source>Now playing · %1</source>
        <translation>Sonando ahora · %1</translation>
    </message>
    <message>
        <source>Remove from the queue</source>
        <translation>Quitar de la cola</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesDialog</name>
    <message>
        <source>Save your recovery codes</source>
        <translation>Guarda tus códigos de recuperación</translation>
    </message>
    <message>
        <source>Store these somewhere safe. Each code can be used if you lose access to your authenticator.</source>
        <translation>Guárdalos en un lugar seguro. Puedes usar cada código si pierdes el acceso a tu app de autenticación.</translation>
    </message>
    <message>
        <source>Save as text file…</source>
        <translation>Guardar como archivo de texto…</translation>
    </message>
    <message>
        <source>I saved them</source>
        <translation>Ya los he guardado</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesFile</name>
    <message>
        <source>Vorsai recovery codes. Each one signs in once, without the authenticator.</source>
        <translation>Códigos de recuperación de Vorsai. Cada uno sirve para iniciar sesión una vez, sin la app de autenticación.</translation>
    </message>
    <message>
        <source>Save recovery codes</source>
        <translation>Guardar los códigos de recuperación</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The codes could not be saved: %1</source>
        <translation>No se han podido guardar los códigos: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>ScreenContext</name>
    <message>
        <source>Track link copied to clipboard.</source>
        <translation>Enlace de la pista copiado al portapapeles.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search tracks and artists</source>
        <translation>Buscar pistas y artistas</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Artistas</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the page&apos;s title: where tracks and artists are searched for</comment>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the button: start searching</comment>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Descubrir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Tendencias</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Upload track</source>
        <translation>Subir pista</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Ajustes de la cuenta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>ServiceConnection</name>
    <message>
        <source>You&apos;re offline. Your offline tracks play; the rest comes back when the connection does.</source>
        <translation>No tienes conexión. Tus pistas sin conexión se reproducen; el resto volverá cuando vuelvas a tener conexión.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The server did not return a valid session.</source>
        <translation>El servidor no ha devuelto una sesión válida.</translation>
    </message>
</context>
<context>
    <name>SessionStore</name>
    <message>
        <source>Could not save your session: %1</source>
        <translation>No se ha podido guardar tu sesión: %1</translation>
    </message>
    <message>
        <source>Could not remove your saved session: %1</source>
        <translation>No se ha podido eliminar tu sesión guardada: %1</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>VIEW UPDATE</source>
        <translation>VER ACTUALIZACIÓN</translation>
    </message>
    <message>
        <source>Resumed at %1</source>
        <translation>Reanudado en %1</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message>
        <source>New Vorsai update available: v%1</source>
        <translation>Nueva actualización de Vorsai disponible: v%1</translation>
    </message>
    <message>
        <source>Vorsai is up to date.</source>
        <translation>Vorsai está actualizado.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>No se ha podido buscar actualizaciones: %1</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Capítulo siguiente</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Capítulo anterior</translation>
    </message>
    <message>
        <source>Forward 10 seconds</source>
        <translation>Avanzar 10 segundos</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>Retroceder 10 segundos</translation>
    </message>
    <message>
        <source>Forward 1 minute</source>
        <translation>Avanzar 1 minuto</translation>
    </message>
    <message>
        <source>Back 1 minute</source>
        <translation>Retroceder 1 minuto</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / Activar sonido</translation>
    </message>
    <message>
        <source>Shuffle on / off</source>
        <translation>Activar / desactivar aleatorio</translation>
    </message>
    <message>
        <source>Repeat: off, then the queue, then this track</source>
        <translation>Repetir: desactivado, luego la cola, luego esta pista</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Close the page</source>
        <translation>Cerrar la página</translation>
    </message>
    <message>
        <source>Open the menus</source>
        <translation>Abrir los menús</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Cerrando sesión…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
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
        <translation>Fin de la pista</translation>
    </message>
</context>
<context>
    <name>SocialSignIn</name>
    <message>
        <source>Social login failed: %1</source>
        <translation>Error al iniciar sesión con la red social: %1</translation>
    </message>
    <message>
        <source>The social login did not return a valid code.</source>
        <translation>El inicio de sesión con la red social no ha devuelto un código válido.</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCard</name>
    <message>
        <source>Loading SoundCloud player…</source>
        <translation>Cargando el reproductor de SoundCloud…</translation>
    </message>
    <message>
        <source>SoundCloud player unavailable</source>
        <translation>Reproductor de SoundCloud no disponible</translation>
    </message>
    <message>
        <source>Open on SoundCloud</source>
        <translation>Abrir en SoundCloud</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCardState</name>
    <message>
        <source>This SoundCloud track has no valid external URL.</source>
        <translation>Esta pista de SoundCloud no tiene una URL externa válida.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>Se ha cerrado la vista web.</translation>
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
        <translation>Refuerzo de graves</translation>
    </message>
    <message>
        <source>Treble boost</source>
        <translation>Refuerzo de agudos</translation>
    </message>
    <message>
        <source>Vocal</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Dispositivo de salida</translation>
    </message>
    <message>
        <source>Play every track at the same loudness</source>
        <translation>Reproducir todas las pistas al mismo volumen</translation>
    </message>
    <message>
        <source>A quiet mix and a loud one sound about as loud.</source>
        <translation>Un mix tranquilo y uno fuerte suenan casi igual de alto.</translation>
    </message>
    <message>
        <source>Equaliser</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>Raise or lower ten bands of the sound.</source>
        <translation>Sube o baja diez bandas del sonido.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Equaliser preset</source>
        <translation>Preajuste del ecualizador</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Show Vorsai</source>
        <translation>Mostrar Vorsai</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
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
        <translation>Abrir en el reproductor de SoundCloud</translation>
    </message>
    <message>
        <source>Playing; play again</source>
        <translation>Sonando; volver a reproducir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Open %1 in the SoundCloud player</source>
        <translation>Abrir %1 en el reproductor de SoundCloud</translation>
    </message>
    <message>
        <source>Play %1 again</source>
        <translation>Volver a reproducir %1</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Reproducir %1</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Sonando ahora</translation>
    </message>
</context>
<context>
    <name>TrackGrid</name>
    <message>
        <source>Tracks: %1</source>
        <translation>Pistas: %1</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>SoundCloud player below</source>
        <translation>Reproductor de SoundCloud abajo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Te gusta</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Me gusta</translation>
    </message>
    <message>
        <source>Reposted</source>
        <translation>Republicada</translation>
    </message>
    <message>
        <source>Repost</source>
        <translation>Republicar</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Quitar la copia sin conexión</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Guardar sin conexión</translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>SoundCloud tracks play in SoundCloud&apos;s player, not in the queue.</source>
        <translation>Las pistas de SoundCloud se reproducen en el reproductor de SoundCloud, no en la cola.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Reproducir a continuación</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Añadir a la cola</translation>
    </message>
    <message>
        <source>Open track</source>
        <translation>Abrir pista</translation>
    </message>
    <message>
        <source>Open artist</source>
        <translation>Abrir artista</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Quitar la copia sin conexión</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Guardar sin conexión</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Quitar de la cola</translation>
    </message>
</context>
<context>
    <name>TrackPage</name>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Track unavailable</source>
        <translation>Pista no disponible</translation>
    </message>
    <message>
        <source>SoundCloud Player</source>
        <translation>Reproductor de SoundCloud</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Todavía no hay comentarios.</translation>
    </message>
</context>
<context>
    <name>TrackPageState</name>
    <message>
        <source>%1 plays  •  %2 likes  •  %3 reposts  •  %4 comments</source>
        <translation>%1 reproducciones  •  %2 me gusta  •  %3 republicaciones  •  %4 comentarios</translation>
    </message>
</context>
<context>
    <name>Tracklist</name>
    <message>
        <source>Tracklist</source>
        <translation>Lista de pistas</translation>
    </message>
    <message>
        <source>Play from %1, %2</source>
        <translation>Reproducir desde %1, %2</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Vorsai %1 available</source>
        <translation>Vorsai %1 disponible</translation>
    </message>
    <message>
        <source>You are using Vorsai %1.</source>
        <translation>Estás usando Vorsai %1.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Descargar actualización</translation>
    </message>
</context>
<context>
    <name>UploadPage</name>
    <message>
        <source>Upload Track</source>
        <translation>Subir pista</translation>
    </message>
    <message>
        <source>Publish to Vorsai</source>
        <translation>Publicar en Vorsai</translation>
    </message>
    <message>
        <source>Drop the file to choose it.</source>
        <translation>Suelta el archivo para elegirlo.</translation>
    </message>
    <message>
        <source>Upload MP3, WAV, FLAC, M4A or AAC using your Vorsai account.</source>
        <translation>Sube MP3, WAV, FLAC, M4A o AAC con tu cuenta de Vorsai.</translation>
    </message>
    <message>
        <source>Audio file *</source>
        <translation>Archivo de audio *</translation>
    </message>
    <message>
        <source>Choose audio file</source>
        <translation>Elegir archivo de audio</translation>
    </message>
    <message>
        <source>Cover artwork</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Choose JPG, PNG or WebP (optional)</source>
        <translation>Elige JPG, PNG o WebP (opcional)</translation>
    </message>
    <message>
        <source>Remove artwork</source>
        <translation>Quitar la portada</translation>
    </message>
    <message>
        <source>Track title *</source>
        <translation>Título de la pista *</translation>
    </message>
    <message>
        <source>Track title</source>
        <translation>Título de la pista</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Tell listeners about the track</source>
        <translation>Cuéntales a los oyentes de qué va la pista</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>e.g. House</source>
        <translation>p. ej., House</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>club, remix, 2026</source>
        <translation>club, remix, 2026</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Track type</source>
        <translation>Tipo de pista</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Permitir descargas</translation>
    </message>
    <message>
        <source>Let listeners download the uploaded audio file.</source>
        <translation>Permite que los oyentes descarguen el archivo de audio subido.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Subiendo…</translation>
    </message>
    <message>
        <source>Publish Track</source>
        <translation>Publicar pista</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Cancelar la subida</translation>
    </message>
    <message>
        <source>The upload goes on while you visit other sections. Signing out or quitting cancels it.</source>
        <translation>La subida continúa mientras visitas otras secciones. Al cerrar sesión o salir, se cancela.</translation>
    </message>
</context>
<context>
    <name>UploadPageState</name>
    <message>
        <source>Upload cancelled: “%1” was not published.</source>
        <translation>Subida cancelada: «%1» no se ha publicado.</translation>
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
        <translation>Oculta</translation>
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
        <translation>Elegir archivo de audio</translation>
    </message>
    <message>
        <source>Choose cover artwork</source>
        <translation>Elegir portada</translation>
    </message>
    <message>
        <source>Enter a track title.</source>
        <translation>Escribe un título para la pista.</translation>
    </message>
    <message>
        <source>Track title must be 160 characters or fewer.</source>
        <translation>El título de la pista debe tener 160 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Choose an audio file first.</source>
        <translation>Elige primero un archivo de audio.</translation>
    </message>
    <message>
        <source>Upload failed. Please try again.</source>
        <translation>Error al subir. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Track published.</source>
        <translation>Pista publicada.</translation>
    </message>
    <message>
        <source>Track published: %1</source>
        <translation>Pista publicada: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>“%1” was not published: %2</source>
        <translation>«%1» no se ha publicado: %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 de %2 (%3 %)</translation>
    </message>
</context>
<context>
    <name>VerificationRequestDialog</name>
    <message>
        <source>Request verification</source>
        <translation>Solicitar verificación</translation>
    </message>
    <message>
        <source>Tell us why this account should be verified</source>
        <translation>Cuéntanos por qué debería verificarse esta cuenta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Enviar solicitud</translation>
    </message>
</context>
<context>
    <name>VorPlayer</name>
    <message>
        <source>Shuffle: on</source>
        <translation>Aleatorio: activado</translation>
    </message>
    <message>
        <source>Shuffle: off</source>
        <translation>Aleatorio: desactivado</translation>
    </message>
    <message>
        <source>Repeat: the queue</source>
        <translation>Repetir: la cola</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Repetir: esta pista</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Repetir: desactivado</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Could not play “%1”.</source>
        <translation>No se ha podido reproducir «%1».</translation>
    </message>
    <message>
        <source>The offline copy could not be played.</source>
        <translation>No se ha podido reproducir la copia sin conexión.</translation>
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
        <translation>Al cerrar la ventana</translation>
    </message>
    <message>
        <source>Keep playing in the tray when the window closes</source>
        <translation>Seguir reproduciendo en la bandeja al cerrar la ventana</translation>
    </message>
    <message>
        <source>The music goes on and an icon in the tray brings the window back. Quit from its menu or with %1.</source>
        <translation>La música sigue sonando y un icono en la bandeja vuelve a mostrar la ventana. Sal desde su menú o con %1.</translation>
    </message>
    <message>
        <source>This desktop has no tray to show the icon in.</source>
        <translation>Este escritorio no tiene bandeja donde mostrar el icono.</translation>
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
        <translation>Ahora</translation>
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
        <translation>Ahora mismo</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>hace %n min</numerusform>
            <numerusform>hace %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Hoy %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Ayer %1</translation>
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
            <numerusform>%n mensaje nuevo</numerusform>
            <numerusform>%n mensajes nuevos</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message numerus="yes">
        <source>%n new message(s) from %1</source>
        <translation>
            <numerusform>%n mensaje nuevo de %1</numerusform>
            <numerusform>%n mensajes nuevos de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the conversation to read it.</source>
        <translation>Abre la conversación para leerlo.</translation>
    </message>
    <message numerus="yes">
        <source>%n new notification(s)</source>
        <translation>
            <numerusform>%n notificación nueva</numerusform>
            <numerusform>%n notificaciones nuevas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>webview</name>
    <message>
        <source>Qt WebEngine was not set up when the application started.</source>
        <translation>Qt WebEngine no se configuró al iniciar la aplicación.</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing.</source>
        <translation>Qt WebEngine no está instalado: falta su proceso de páginas (QtWebEngineProcess).</translation>
    </message>
    <message>
        <source>Qt WebEngine cannot start its sandbox for the system administrator (root).</source>
        <translation>Qt WebEngine no puede iniciar su entorno aislado para el administrador del sistema (root).</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its library could not be loaded.</source>
        <translation>Qt WebEngine no está instalado: no se ha podido cargar su biblioteca.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>Se ha cerrado la vista web.</translation>
    </message>
    <message>
        <source>The web view has no place in a window to show in.</source>
        <translation>La vista web no tiene sitio en una ventana donde mostrarse.</translation>
    </message>
    <message>
        <source>Qt WebEngine could not be started: its QML module (QtWebEngine) is not installed.</source>
        <translation>No se ha podido iniciar Qt WebEngine: su módulo QML (QtWebEngine) no está instalado.</translation>
    </message>
    <message>
        <source>The web view has not been started.</source>
        <translation>La vista web no se ha iniciado.</translation>
    </message>
    <message>
        <source>The web view does not let its pop-up windows be turned off.</source>
        <translation>La vista web no permite desactivar sus ventanas emergentes.</translation>
    </message>
</context>
</TS>
