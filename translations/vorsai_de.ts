<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorsai</source>
        <translation>Vorsai</translation>
    </message>
    <message>
        <source>Native Vorsai desktop application for %1.</source>
        <translation>Native Vorsai-Desktop-App für %1.</translation>
    </message>
    <message>
        <source>View licenses</source>
        <translation>Lizenzen anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>The Qt Company Ltd. and other contributors. Window toolkit, networking, QML.</source>
        <translation>The Qt Company Ltd. und weitere Mitwirkende. Fenster-Toolkit, Netzwerk, QML.</translation>
    </message>
    <message>
        <source>The mpv developers. Audio decoding and playback.</source>
        <translation>Die mpv-Entwickler. Audiodekodierung und Wiedergabe.</translation>
    </message>
    <message>
        <source>Daniel Vrátil. C++ coroutines for Qt.</source>
        <translation>Daniel Vrátil. C++-Koroutinen für Qt.</translation>
    </message>
    <message>
        <source>Niels Lohmann. JSON for modern C++.</source>
        <translation>Niels Lohmann. JSON für modernes C++.</translation>
    </message>
    <message>
        <source>Frank Osterfeld and contributors. Access to the system&apos;s credential store.</source>
        <translation>Frank Osterfeld und Mitwirkende. Zugriff auf den Passwortspeicher des Systems.</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Schriftart Material Icons</translation>
    </message>
    <message>
        <source>Google. The icons of the interface.</source>
        <translation>Google. Die Symbole der Oberfläche.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account Settings</source>
        <translation>Kontoeinstellungen</translation>
    </message>
    <message>
        <source>Profile &amp; account</source>
        <translation>Profil &amp; Konto</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifizierung</translation>
    </message>
    <message>
        <source>Verified account</source>
        <translation>Verifiziertes Konto</translation>
    </message>
    <message>
        <source>Your Vorsai account is verified.</source>
        <translation>Dein Vorsai-Konto ist verifiziert.</translation>
    </message>
    <message>
        <source>Request verification</source>
        <translation>Verifizierung beantragen</translation>
    </message>
    <message>
        <source>Password &amp; two-factor authentication</source>
        <translation>Passwort &amp; Zwei-Faktor-Authentifizierung</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Set a password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Two-factor authentication is ON</source>
        <translation>Zwei-Faktor-Authentifizierung ist AN</translation>
    </message>
    <message>
        <source>Two-factor authentication is OFF</source>
        <translation>Zwei-Faktor-Authentifizierung ist AUS</translation>
    </message>
    <message>
        <source>Use an authenticator app and recovery codes for extra account security.</source>
        <translation>Nutze eine Authenticator-App und Wiederherstellungscodes für mehr Sicherheit deines Kontos.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Active sessions</source>
        <translation>Aktive Sitzungen</translation>
    </message>
    <message>
        <source>Sign out other sessions</source>
        <translation>Andere Sitzungen abmelden</translation>
    </message>
    <message>
        <source>No active sessions found.</source>
        <translation>Keine aktiven Sitzungen gefunden.</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>Kontostatus</translation>
    </message>
    <message>
        <source>Deactivation signs you out everywhere and makes the account inactive. The account cannot be deleted for good from the app: deactivate it here, and ask Vorsai support to delete it.</source>
        <translation>Die Deaktivierung meldet dich überall ab und macht das Konto inaktiv. Endgültig löschen lässt sich das Konto in der App nicht: Deaktiviere es hier und bitte den Vorsai-Support, es zu löschen.</translation>
    </message>
    <message>
        <source>Deactivate account</source>
        <translation>Konto deaktivieren</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPageState</name>
    <message>
        <source>Not verified</source>
        <translation>Nicht verifiziert</translation>
    </message>
    <message>
        <source>Request: %1</source>
        <translation>Antrag: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Admin note: %1</source>
        <translation>Hinweis des Admins: %1</translation>
    </message>
    <message>
        <source>Verification requests are reviewed by Vorsai administrators.</source>
        <translation>Anträge auf Verifizierung werden von Vorsai-Administratoren geprüft.</translation>
    </message>
    <message numerus="yes">
        <source>%n active session(s)</source>
        <translation>
            <numerusform>%n aktive Sitzung</numerusform>
            <numerusform>%n aktive Sitzungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source> (This device)</source>
        <translation> (Dieses Gerät)</translation>
    </message>
    <message>
        <source>  •  Last seen: </source>
        <translation>  •  Zuletzt gesehen: </translation>
    </message>
    <message>
        <source>Account updated.</source>
        <translation>Konto aktualisiert.</translation>
    </message>
    <message>
        <source>Verification request sent.</source>
        <translation>Antrag auf Verifizierung gesendet.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <translation>Passwort geändert.</translation>
    </message>
    <message>
        <source>Disable two-factor authentication</source>
        <translation>Zwei-Faktor-Authentifizierung deaktivieren</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Authenticator or recovery code</source>
        <translation>Authenticator- oder Wiederherstellungscode</translation>
    </message>
    <message>
        <source>Two-factor authentication disabled.</source>
        <translation>Zwei-Faktor-Authentifizierung deaktiviert.</translation>
    </message>
    <message>
        <source>Other sessions revoked.</source>
        <translation>Andere Sitzungen widerrufen.</translation>
    </message>
    <message>
        <source>Deactivate account?</source>
        <translation>Konto deaktivieren?</translation>
    </message>
    <message>
        <source>Your account will be deactivated and all active sessions will be signed out. This is not the same as permanently deleting your data.</source>
        <translation>Dein Konto wird deaktiviert und alle aktiven Sitzungen werden abgemeldet. Das ist nicht dasselbe wie das endgültige Löschen deiner Daten.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Confirm deactivation</source>
        <translation>Deaktivierung bestätigen</translation>
    </message>
</context>
<context>
    <name>Api</name>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>Die Antwort des Servers ist zu groß.</translation>
    </message>
    <message>
        <source>The server returned an invalid response.</source>
        <translation>Der Server hat eine ungültige Antwort geliefert.</translation>
    </message>
    <message>
        <source>The server returned an invalid upload response.</source>
        <translation>Der Server hat eine ungültige Antwort auf den Upload geliefert.</translation>
    </message>
    <message>
        <source>The server stopped responding.</source>
        <translation>Der Server antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>Could not reach Vorsai. Check your connection and try again.</source>
        <translation>Vorsai ist nicht erreichbar. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>The connection to Vorsai broke off. Check your connection and try again.</source>
        <translation>Die Verbindung zu Vorsai ist abgebrochen. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>Die Verbindung wurde geschlossen, bevor die ganze Antwort ankam.</translation>
    </message>
    <message>
        <source>The server redirected the request to another address, which is not followed.</source>
        <translation>Der Server hat die Anfrage an eine andere Adresse umgeleitet; der Umleitung wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The selected audio file no longer exists.</source>
        <translation>Die ausgewählte Audiodatei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The selected cover artwork no longer exists.</source>
        <translation>Das ausgewählte Cover existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Upload abgebrochen.</translation>
    </message>
    <message>
        <source>Could not connect to Vorsai to upload the track.</source>
        <translation>Keine Verbindung zu Vorsai, um den Track hochzuladen.</translation>
    </message>
</context>
<context>
    <name>AudioDownload</name>
    <message>
        <source>Not enough free space to keep this track offline.</source>
        <translation>Nicht genug freier Speicher, um diesen Track offline zu speichern.</translation>
    </message>
    <message>
        <source>The offline copy could not be written: %1</source>
        <translation>Die Offline-Kopie konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The service refused the track&apos;s audio (status %1).</source>
        <translation>Der Dienst hat das Audio des Tracks verweigert (Status %1).</translation>
    </message>
    <message>
        <source>The service did not say how long the track&apos;s audio is.</source>
        <translation>Der Dienst hat nicht angegeben, wie lang das Audio des Tracks ist.</translation>
    </message>
    <message>
        <source>The offline copy could not be written.</source>
        <translation>Die Offline-Kopie konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>AuthenticatorSetupDialog</name>
    <message>
        <source>Set up authenticator</source>
        <translation>Authenticator einrichten</translation>
    </message>
    <message>
        <source>Add this account to your authenticator app using the setup key below, then enter the 6-digit code.</source>
        <translation>Füge dieses Konto mit dem Einrichtungsschlüssel unten zu deiner Authenticator-App hinzu und gib dann den 6-stelligen Code ein.</translation>
    </message>
    <message>
        <source>QR code of the authenticator URI</source>
        <translation>QR-Code der Authenticator-URI</translation>
    </message>
    <message>
        <source>Authenticator URI</source>
        <translation>Authenticator-URI</translation>
    </message>
    <message>
        <source>Authenticator code</source>
        <translation>Authenticator-Code</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
</context>
<context>
    <name>BioField</name>
    <message>
        <source>Bio</source>
        <translation>Bio</translation>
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
        <translation>Schreib einen Kommentar …</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Posten</translation>
    </message>
</context>
<context>
    <name>ConversationRow</name>
    <message>
        <source>Start a conversation</source>
        <translation>Unterhaltung beginnen</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>DesktopMenuBar</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Desktop-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Track</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Track</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Vorheriges Kapitel</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Nächstes Kapitel</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Sleep-Timer</translation>
    </message>
    <message>
        <source>Stop after this track</source>
        <translation>Nach diesem Track anhalten</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>In 15 Minuten</translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation>In 30 Minuten</translation>
    </message>
    <message>
        <source>In 45 minutes</source>
        <translation>In 45 Minuten</translation>
    </message>
    <message>
        <source>In 60 minutes</source>
        <translation>In 60 Minuten</translation>
    </message>
    <message>
        <source>Cancel sleep timer</source>
        <translation>Sleep-Timer abbrechen</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Vorsai website</source>
        <translation>Vorsai-Website</translation>
    </message>
    <message>
        <source>About Vorsai</source>
        <translation>Über Vorsai</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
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
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>FeedPageState</name>
    <message>
        <source>From People You Follow</source>
        <translation>Von Leuten, denen du folgst</translation>
    </message>
    <message>
        <source>Follow artists in Discover to build your personal feed.</source>
        <translation>Folge Künstlern unter „Entdecken“, um deinen persönlichen Feed aufzubauen.</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Entdecken</translation>
    </message>
    <message>
        <source>Nothing to show yet.</source>
        <translation>Noch nichts zu zeigen.</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Angesagt</translation>
    </message>
</context>
<context>
    <name>FileRequestDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>FileTokenBackend</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>HeaderIcon</name>
    <message>
        <source>%1, %2 unread</source>
        <translation>%1, %2 ungelesen</translation>
    </message>
</context>
<context>
    <name>KeyText</name>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Zurück-Taste</translation>
    </message>
    <message>
        <source>Play/Pause media key</source>
        <translation>Medientaste Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Play media key</source>
        <translation>Medientaste Wiedergabe</translation>
    </message>
    <message>
        <source>Pause media key</source>
        <translation>Medientaste Pause</translation>
    </message>
    <message>
        <source>Stop media key</source>
        <translation>Medientaste Stopp</translation>
    </message>
    <message>
        <source>Next track media key</source>
        <translation>Medientaste Nächster Track</translation>
    </message>
    <message>
        <source>Previous track media key</source>
        <translation>Medientaste Vorheriger Track</translation>
    </message>
</context>
<context>
    <name>LanguagePreferences</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language of the texts</source>
        <translation>Sprache der Texte</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System language</source>
        <comment>the language of the texts</comment>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Likes (%1)</source>
        <translation>Likes (%1)</translation>
    </message>
    <message>
        <source>Reposts (%1)</source>
        <translation>Reposts (%1)</translation>
    </message>
    <message>
        <source>Recently Played (%1)</source>
        <translation>Zuletzt gespielt (%1)</translation>
    </message>
    <message>
        <source>Playlists (%1)</source>
        <translation>Playlists (%1)</translation>
    </message>
    <message>
        <source>My Uploads (%1)</source>
        <translation>Meine Uploads (%1)</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>Bibliothek aktualisieren</translation>
    </message>
</context>
<context>
    <name>LibraryPageState</name>
    <message>
        <source>Tracks you like will appear here.</source>
        <translation>Tracks, die du likest, erscheinen hier.</translation>
    </message>
    <message>
        <source>Tracks you repost will appear here.</source>
        <translation>Tracks, die du repostest, erscheinen hier.</translation>
    </message>
    <message>
        <source>Tracks you play will appear here.</source>
        <translation>Tracks, die du abspielst, erscheinen hier.</translation>
    </message>
    <message>
        <source>Your uploaded tracks will appear here.</source>
        <translation>Deine hochgeladenen Tracks erscheinen hier.</translation>
    </message>
    <message>
        <source>Playlist created.</source>
        <translation>Playlist erstellt.</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Welcome to Vorsai</source>
        <translation>Willkommen bei Vorsai</translation>
    </message>
    <message>
        <source>Sign in to your Vorsai account</source>
        <translation>Melde dich bei deinem Vorsai-Konto an</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Benutzername oder E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>2FA code</source>
        <translation>2FA-Code</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Schließe die Anmeldung in deinem Browser ab</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>or continue with</source>
        <translation>oder weiter mit</translation>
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
        <translation>Dein Browser konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Social login timed out.</source>
        <translation>Die Anmeldung über das soziale Netzwerk hat zu lange gedauert.</translation>
    </message>
</context>
<context>
    <name>LoopbackServer</name>
    <message>
        <source>Could not open a local port for the sign-in: %1</source>
        <translation>Für die Anmeldung konnte kein lokaler Port geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>MessageComposer</name>
    <message>
        <source>Write a message…</source>
        <translation>Schreib eine Nachricht …</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Enter adds a line · Ctrl+Enter sends</source>
        <translation>Enter fügt eine Zeile hinzu · Strg+Enter sendet</translation>
    </message>
</context>
<context>
    <name>MessageThreadPage</name>
    <message>
        <source>No messages yet. Say hello!</source>
        <translation>Noch keine Nachrichten. Sag Hallo!</translation>
    </message>
</context>
<context>
    <name>MessageThreadPageState</name>
    <message>
        <source>  •  Read</source>
        <translation>  •  Gelesen</translation>
    </message>
</context>
<context>
    <name>MessagesPage</name>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Private conversations</source>
        <translation>Private Unterhaltungen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No conversations yet.</source>
        <translation>Noch keine Unterhaltungen.</translation>
    </message>
    <message>
        <source>Open an artist profile and choose Message.</source>
        <translation>Öffne das Profil eines Künstlers und wähle „Nachricht“.</translation>
    </message>
</context>
<context>
    <name>Nav</name>
    <message>
        <source>%1% done</source>
        <translation>%1 % fertig</translation>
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
        <translation>Playlist erstellen</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Titel der Playlist</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>NotificationPreferences</name>
    <message>
        <source>On the desktop</source>
        <translation>Auf dem Desktop</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Desktop-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Show new messages and notifications while the window is behind others.</source>
        <translation>Neue Nachrichten und Benachrichtigungen anzeigen, während das Fenster von anderen verdeckt ist.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No notifications yet.</source>
        <translation>Noch keine Benachrichtigungen.</translation>
    </message>
</context>
<context>
    <name>NotificationsPageState</name>
    <message>
        <source>You’re all caught up</source>
        <translation>Du bist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>%1 unread</source>
        <translation>%1 ungelesen</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>vor %1 Std.</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>vor %1 T.</translation>
    </message>
    <message>
        <source>Activity on %1</source>
        <translation>Aktivität bei %1</translation>
    </message>
    <message>
        <source>New activity</source>
        <translation>Neue Aktivität</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Now playing</source>
        <translation>Läuft gerade</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1; show the queue</source>
        <translation>%1; Warteschlange anzeigen</translation>
    </message>
    <message>
        <source>Show the queue</source>
        <translation>Warteschlange anzeigen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Track</translation>
    </message>
</context>
<context>
    <name>OfflineBar</name>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>OfflineMark</name>
    <message>
        <source>Kept offline</source>
        <translation>Offline gespeichert</translation>
    </message>
    <message>
        <source>Not kept offline: %1. Try again</source>
        <translation>Nicht offline gespeichert: %1. Erneut versuchen</translation>
    </message>
    <message>
        <source>Keeping offline, %1 %</source>
        <translation>Wird offline gespeichert, %1 %</translation>
    </message>
    <message>
        <source>Waiting to be kept offline</source>
        <translation>Wartet auf Offline-Speicherung</translation>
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
        <translation>Gespeicherte Tracks durchsuchen</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Nach Titel</translation>
    </message>
    <message>
        <source>By artist</source>
        <translation>Nach Künstler</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Größte zuerst</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Offline-Kopie entfernen</translation>
    </message>
    <message>
        <source>No tracks kept offline yet. Choose “Keep offline” in a track&apos;s menu.</source>
        <translation>Noch keine Tracks offline gespeichert. Wähle „Offline speichern“ im Menü eines Tracks.</translation>
    </message>
    <message>
        <source>No kept track matches.</source>
        <translation>Kein gespeicherter Track passt.</translation>
    </message>
</context>
<context>
    <name>OfflinePageState</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Remove all offline copies?</source>
        <translation>Alle Offline-Kopien entfernen?</translation>
    </message>
    <message>
        <source>Every track kept on this computer is removed; they play from the service again.</source>
        <translation>Alle auf diesem Computer gespeicherten Tracks werden entfernt; sie werden wieder vom Dienst abgespielt.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
</context>
<context>
    <name>OfflineStore</name>
    <message>
        <source>Waiting for the connection.</source>
        <translation>Warten auf die Verbindung.</translation>
    </message>
    <message>
        <source>A SoundCloud track cannot be kept offline: it plays in SoundCloud&apos;s own player.</source>
        <translation>Ein SoundCloud-Track kann nicht offline gespeichert werden: Er läuft im eigenen Player von SoundCloud.</translation>
    </message>
    <message>
        <source>Offline copies cannot be kept on this computer now.</source>
        <translation>Auf diesem Computer können gerade keine Offline-Kopien gespeichert werden.</translation>
    </message>
    <message>
        <source>This track does not fit in the space for offline tracks (%1 of %2 used).</source>
        <translation>Dieser Track passt nicht in den Speicher für Offline-Tracks (%1 von %2 belegt).</translation>
    </message>
    <message>
        <source>The service no longer has this track.</source>
        <translation>Der Dienst hat diesen Track nicht mehr.</translation>
    </message>
    <message>
        <source>The offline copy was missing or incomplete.</source>
        <translation>Die Offline-Kopie fehlte oder war unvollständig.</translation>
    </message>
    <message>
        <source>The service gave no audio for this track.</source>
        <translation>Der Dienst hat für diesen Track kein Audio geliefert.</translation>
    </message>
    <message>
        <source>The service&apos;s answers for this track do not add up.</source>
        <translation>Die Antworten des Dienstes zu diesem Track passen nicht zusammen.</translation>
    </message>
    <message>
        <source>The service no longer has this track&apos;s audio.</source>
        <translation>Der Dienst hat das Audio dieses Tracks nicht mehr.</translation>
    </message>
</context>
<context>
    <name>OutputDevices</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>“%1” is not connected: the sound plays on the system default.</source>
        <translation>„%1“ ist nicht verbunden: Der Ton läuft über den Systemstandard.</translation>
    </message>
    <message>
        <source>“%1” is back: the sound plays there again.</source>
        <translation>„%1“ ist wieder da: Der Ton läuft wieder darüber.</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>“%1” plays next.</source>
        <translation>„%1“ läuft als Nächstes.</translation>
    </message>
    <message>
        <source>“%1” added to the queue.</source>
        <translation>„%1“ zur Warteschlange hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>PlaybackPreferences</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>The queue</source>
        <translation>Die Warteschlange</translation>
    </message>
    <message>
        <source>This track</source>
        <translation>Dieser Track</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Play the queue in a random order.</source>
        <translation>Die Warteschlange in zufälliger Reihenfolge abspielen.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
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
        <translation>Verbindung wird wiederhergestellt …</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Track</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Track</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sleep timer: %1</source>
        <translation>Sleep-Timer: %1</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Position, %1</source>
        <translation>Position, %1</translation>
    </message>
    <message>
        <source>Volume, %1</source>
        <translation>Lautstärke, %1</translation>
    </message>
</context>
<context>
    <name>PlaylistCard</name>
    <message numerus="yes">
        <source>%n track(s) • %1</source>
        <translation>
            <numerusform>%n Track • %1</numerusform>
            <numerusform>%n Tracks • %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open playlist</source>
        <translation>Playlist öffnen</translation>
    </message>
</context>
<context>
    <name>PlaylistLibrary</name>
    <message>
        <source>Your playlists</source>
        <translation>Deine Playlists</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Neue Playlist</translation>
    </message>
    <message>
        <source>You have not created any playlists yet.</source>
        <translation>Du hast noch keine Playlists erstellt.</translation>
    </message>
</context>
<context>
    <name>PlaylistPage</name>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist nicht gefunden.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Playlist löschen</translation>
    </message>
    <message>
        <source>This playlist is empty.</source>
        <translation>Diese Playlist ist leer.</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Offline-Kopie entfernen</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Offline speichern</translation>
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
        <translation>%1 Tracks • %2</translation>
    </message>
    <message>
        <source>this playlist</source>
        <translation>diese Playlist</translation>
    </message>
    <message>
        <source>Delete playlist?</source>
        <translation>Playlist löschen?</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PlaylistTrackRow</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Remove from playlist</source>
        <translation>Aus Playlist entfernen</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>ProfileHeader</name>
    <message>
        <source>%1 followers  •  %2 following  •  %3 tracks</source>
        <translation>%1 Follower  •  folgt %2  •  %3 Tracks</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Entfolgen</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Artist unavailable</source>
        <translation>Künstler nicht verfügbar</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Reposts</source>
        <translation>Reposts</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Likes</translation>
    </message>
</context>
<context>
    <name>ProfilePageState</name>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>No reposts yet.</source>
        <translation>Noch keine Reposts.</translation>
    </message>
    <message>
        <source>No liked tracks yet.</source>
        <translation>Noch keine gelikten Tracks.</translation>
    </message>
    <message>
        <source>No tracks yet.</source>
        <translation>Noch keine Tracks.</translation>
    </message>
</context>
<context>
    <name>PushedPage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>QueuePane</name>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Nothing is queued. Play a track, or add one with its menu.</source>
        <translation>Die Warteschlange ist leer. Spiel einen Track ab oder füge einen über sein Menü hinzu.</translation>
    </message>
    <message>
        <source>Now playing: %1, by %2</source>
        <translation>Läuft gerade: %1 von %2</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Now playing · %1</source>
        <translation>Läuft gerade · %1</translation>
    </message>
    <message>
        <source>Remove from the queue</source>
        <translation>Aus der Warteschlange entfernen</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesDialog</name>
    <message>
        <source>Save your recovery codes</source>
        <translation>Speichere deine Wiederherstellungscodes</translation>
    </message>
    <message>
        <source>Store these somewhere safe. Each code can be used if you lose access to your authenticator.</source>
        <translation>Bewahre sie an einem sicheren Ort auf. Jeder Code kann verwendet werden, falls du den Zugriff auf deinen Authenticator verlierst.</translation>
    </message>
    <message>
        <source>Save as text file…</source>
        <translation>Als Textdatei speichern …</translation>
    </message>
    <message>
        <source>I saved them</source>
        <translation>Ich habe sie gespeichert</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesFile</name>
    <message>
        <source>Vorsai recovery codes. Each one signs in once, without the authenticator.</source>
        <translation>Vorsai-Wiederherstellungscodes. Jeder meldet dich einmal an, ohne den Authenticator.</translation>
    </message>
    <message>
        <source>Save recovery codes</source>
        <translation>Wiederherstellungscodes speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The codes could not be saved: %1</source>
        <translation>Die Codes konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>ScreenContext</name>
    <message>
        <source>Track link copied to clipboard.</source>
        <translation>Link zum Track in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search tracks and artists</source>
        <translation>Tracks und Künstler suchen</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the page&apos;s title: where tracks and artists are searched for</comment>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the button: start searching</comment>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Entdecken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Angesagt</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Upload track</source>
        <translation>Track hochladen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Kontoeinstellungen</translation>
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
        <translation>Du bist offline. Deine Offline-Tracks laufen weiter; der Rest kommt zurück, sobald die Verbindung wieder da ist.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The server did not return a valid session.</source>
        <translation>Der Server hat keine gültige Sitzung geliefert.</translation>
    </message>
</context>
<context>
    <name>SessionStore</name>
    <message>
        <source>Could not save your session: %1</source>
        <translation>Deine Sitzung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Could not remove your saved session: %1</source>
        <translation>Deine gespeicherte Sitzung konnte nicht entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>VIEW UPDATE</source>
        <translation>UPDATE ANSEHEN</translation>
    </message>
    <message>
        <source>Resumed at %1</source>
        <translation>Fortgesetzt bei %1</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Von vorn beginnen</translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message>
        <source>New Vorsai update available: v%1</source>
        <translation>Neues Vorsai-Update verfügbar: v%1</translation>
    </message>
    <message>
        <source>Vorsai is up to date.</source>
        <translation>Vorsai ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Suche nach Updates fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Track</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Track</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Nächstes Kapitel</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Vorheriges Kapitel</translation>
    </message>
    <message>
        <source>Forward 10 seconds</source>
        <translation>10 Sekunden vor</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>Forward 1 minute</source>
        <translation>1 Minute vor</translation>
    </message>
    <message>
        <source>Back 1 minute</source>
        <translation>1 Minute zurück</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Stummschalten / Ton einschalten</translation>
    </message>
    <message>
        <source>Shuffle on / off</source>
        <translation>Zufallswiedergabe an / aus</translation>
    </message>
    <message>
        <source>Repeat: off, then the queue, then this track</source>
        <translation>Wiederholen: aus, dann die Warteschlange, dann dieser Track</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Close the page</source>
        <translation>Seite schließen</translation>
    </message>
    <message>
        <source>Open the menus</source>
        <translation>Menüs öffnen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Abmeldung läuft …</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>End of track</source>
        <translation>Ende des Tracks</translation>
    </message>
</context>
<context>
    <name>SocialSignIn</name>
    <message>
        <source>Social login failed: %1</source>
        <translation>Anmeldung über das soziale Netzwerk fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The social login did not return a valid code.</source>
        <translation>Die Anmeldung über das soziale Netzwerk hat keinen gültigen Code geliefert.</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCard</name>
    <message>
        <source>Loading SoundCloud player…</source>
        <translation>SoundCloud-Player wird geladen …</translation>
    </message>
    <message>
        <source>SoundCloud player unavailable</source>
        <translation>SoundCloud-Player nicht verfügbar</translation>
    </message>
    <message>
        <source>Open on SoundCloud</source>
        <translation>Auf SoundCloud öffnen</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCardState</name>
    <message>
        <source>This SoundCloud track has no valid external URL.</source>
        <translation>Dieser SoundCloud-Track hat keine gültige externe URL.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>Die Webansicht wurde geschlossen.</translation>
    </message>
</context>
<context>
    <name>SoundPreferences</name>
    <message>
        <source>Flat</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Bass boost</source>
        <translation>Bass-Boost</translation>
    </message>
    <message>
        <source>Treble boost</source>
        <translation>Höhen-Boost</translation>
    </message>
    <message>
        <source>Vocal</source>
        <translation>Gesang</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>Play every track at the same loudness</source>
        <translation>Jeden Track gleich laut abspielen</translation>
    </message>
    <message>
        <source>A quiet mix and a loud one sound about as loud.</source>
        <translation>Ein leiser und ein lauter Mix klingen etwa gleich laut.</translation>
    </message>
    <message>
        <source>Equaliser</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Raise or lower ten bands of the sound.</source>
        <translation>Zehn Frequenzbänder des Tons anheben oder absenken.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Equaliser preset</source>
        <translation>Equalizer-Voreinstellung</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Show Vorsai</source>
        <translation>Vorsai anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>TrackCard</name>
    <message>
        <source>%1, by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Open in the SoundCloud player</source>
        <translation>Im SoundCloud-Player öffnen</translation>
    </message>
    <message>
        <source>Playing; play again</source>
        <translation>Läuft; erneut abspielen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Open %1 in the SoundCloud player</source>
        <translation>%1 im SoundCloud-Player öffnen</translation>
    </message>
    <message>
        <source>Play %1 again</source>
        <translation>%1 erneut abspielen</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Läuft gerade</translation>
    </message>
</context>
<context>
    <name>TrackGrid</name>
    <message>
        <source>Tracks: %1</source>
        <translation>Tracks: %1</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>SoundCloud player below</source>
        <translation>SoundCloud-Player unten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Gelikt</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Liken</translation>
    </message>
    <message>
        <source>Reposted</source>
        <translation>Gerepostet</translation>
    </message>
    <message>
        <source>Repost</source>
        <translation>Reposten</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Offline-Kopie entfernen</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Offline speichern</translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>SoundCloud tracks play in SoundCloud&apos;s player, not in the queue.</source>
        <translation>SoundCloud-Tracks laufen im Player von SoundCloud, nicht in der Warteschlange.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Als Nächstes abspielen</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Zur Warteschlange hinzufügen</translation>
    </message>
    <message>
        <source>Open track</source>
        <translation>Track öffnen</translation>
    </message>
    <message>
        <source>Open artist</source>
        <translation>Künstler öffnen</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Offline-Kopie entfernen</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Offline speichern</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Aus der Warteschlange entfernen</translation>
    </message>
</context>
<context>
    <name>TrackPage</name>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Track unavailable</source>
        <translation>Track nicht verfügbar</translation>
    </message>
    <message>
        <source>SoundCloud Player</source>
        <translation>SoundCloud-Player</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Noch keine Kommentare.</translation>
    </message>
</context>
<context>
    <name>TrackPageState</name>
    <message>
        <source>%1 plays  •  %2 likes  •  %3 reposts  •  %4 comments</source>
        <translation>%1 Wiedergaben  •  %2 Likes  •  %3 Reposts  •  %4 Kommentare</translation>
    </message>
</context>
<context>
    <name>Tracklist</name>
    <message>
        <source>Tracklist</source>
        <translation>Tracklist</translation>
    </message>
    <message>
        <source>Play from %1, %2</source>
        <translation>Ab %1 abspielen, %2</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Vorsai %1 available</source>
        <translation>Vorsai %1 verfügbar</translation>
    </message>
    <message>
        <source>You are using Vorsai %1.</source>
        <translation>Du verwendest Vorsai %1.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update herunterladen</translation>
    </message>
</context>
<context>
    <name>UploadPage</name>
    <message>
        <source>Upload Track</source>
        <translation>Track hochladen</translation>
    </message>
    <message>
        <source>Publish to Vorsai</source>
        <translation>Auf Vorsai veröffentlichen</translation>
    </message>
    <message>
        <source>Drop the file to choose it.</source>
        <translation>Lass die Datei los, um sie auszuwählen.</translation>
    </message>
    <message>
        <source>Upload MP3, WAV, FLAC, M4A or AAC using your Vorsai account.</source>
        <translation>Lade MP3, WAV, FLAC, M4A oder AAC mit deinem Vorsai-Konto hoch.</translation>
    </message>
    <message>
        <source>Audio file *</source>
        <translation>Audiodatei *</translation>
    </message>
    <message>
        <source>Choose audio file</source>
        <translation>Audiodatei auswählen</translation>
    </message>
    <message>
        <source>Cover artwork</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Choose JPG, PNG or WebP (optional)</source>
        <translation>JPG, PNG oder WebP auswählen (optional)</translation>
    </message>
    <message>
        <source>Remove artwork</source>
        <translation>Cover entfernen</translation>
    </message>
    <message>
        <source>Track title *</source>
        <translation>Titel des Tracks *</translation>
    </message>
    <message>
        <source>Track title</source>
        <translation>Titel des Tracks</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Tell listeners about the track</source>
        <translation>Erzähl den Hörern etwas über den Track</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>e.g. House</source>
        <translation>z. B. House</translation>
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
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Track type</source>
        <translation>Art des Tracks</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Downloads erlauben</translation>
    </message>
    <message>
        <source>Let listeners download the uploaded audio file.</source>
        <translation>Hörer dürfen die hochgeladene Audiodatei herunterladen.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Wird hochgeladen …</translation>
    </message>
    <message>
        <source>Publish Track</source>
        <translation>Track veröffentlichen</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Upload abbrechen</translation>
    </message>
    <message>
        <source>The upload goes on while you visit other sections. Signing out or quitting cancels it.</source>
        <translation>Der Upload läuft weiter, während du andere Bereiche besuchst. Abmelden oder Beenden bricht ihn ab.</translation>
    </message>
</context>
<context>
    <name>UploadPageState</name>
    <message>
        <source>Upload cancelled: “%1” was not published.</source>
        <translation>Upload abgebrochen: „%1“ wurde nicht veröffentlicht.</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Unlisted</source>
        <translation>Nicht gelistet</translation>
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
        <translation>Audiodatei auswählen</translation>
    </message>
    <message>
        <source>Choose cover artwork</source>
        <translation>Cover auswählen</translation>
    </message>
    <message>
        <source>Enter a track title.</source>
        <translation>Gib einen Titel für den Track ein.</translation>
    </message>
    <message>
        <source>Track title must be 160 characters or fewer.</source>
        <translation>Der Titel des Tracks darf höchstens 160 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Choose an audio file first.</source>
        <translation>Wähle zuerst eine Audiodatei aus.</translation>
    </message>
    <message>
        <source>Upload failed. Please try again.</source>
        <translation>Upload fehlgeschlagen. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Track published.</source>
        <translation>Track veröffentlicht.</translation>
    </message>
    <message>
        <source>Track published: %1</source>
        <translation>Track veröffentlicht: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>“%1” was not published: %2</source>
        <translation>„%1“ wurde nicht veröffentlicht: %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 von %2 (%3 %)</translation>
    </message>
</context>
<context>
    <name>VerificationRequestDialog</name>
    <message>
        <source>Request verification</source>
        <translation>Verifizierung beantragen</translation>
    </message>
    <message>
        <source>Tell us why this account should be verified</source>
        <translation>Erzähl uns, warum dieses Konto verifiziert werden sollte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Antrag senden</translation>
    </message>
</context>
<context>
    <name>VorPlayer</name>
    <message>
        <source>Shuffle: on</source>
        <translation>Zufallswiedergabe: an</translation>
    </message>
    <message>
        <source>Shuffle: off</source>
        <translation>Zufallswiedergabe: aus</translation>
    </message>
    <message>
        <source>Repeat: the queue</source>
        <translation>Wiederholen: die Warteschlange</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Wiederholen: dieser Track</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Wiederholen: aus</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Could not play “%1”.</source>
        <translation>„%1“ konnte nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>The offline copy could not be played.</source>
        <translation>Die Offline-Kopie konnte nicht abgespielt werden.</translation>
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
        <translation>Schließen des Fensters</translation>
    </message>
    <message>
        <source>Keep playing in the tray when the window closes</source>
        <translation>Beim Schließen des Fensters im Infobereich weiterspielen</translation>
    </message>
    <message>
        <source>The music goes on and an icon in the tray brings the window back. Quit from its menu or with %1.</source>
        <translation>Die Musik läuft weiter und ein Symbol im Infobereich holt das Fenster zurück. Beenden über dessen Menü oder mit %1.</translation>
    </message>
    <message>
        <source>This desktop has no tray to show the icon in.</source>
        <translation>Dieser Desktop hat keinen Infobereich, in dem das Symbol erscheinen kann.</translation>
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
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 T.</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>vor %n Min.</numerusform>
            <numerusform>vor %n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Heute %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Gestern %1</translation>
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
            <numerusform>%n neue Nachricht</numerusform>
            <numerusform>%n neue Nachrichten</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Von %1</translation>
    </message>
    <message numerus="yes">
        <source>%n new message(s) from %1</source>
        <translation>
            <numerusform>%n neue Nachricht von %1</numerusform>
            <numerusform>%n neue Nachrichten von %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the conversation to read it.</source>
        <translation>Öffne die Unterhaltung, um sie zu lesen.</translation>
    </message>
    <message numerus="yes">
        <source>%n new notification(s)</source>
        <translation>
            <numerusform>%n neue Benachrichtigung</numerusform>
            <numerusform>%n neue Benachrichtigungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>webview</name>
    <message>
        <source>Qt WebEngine was not set up when the application started.</source>
        <translation>Qt WebEngine wurde beim Start der Anwendung nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing.</source>
        <translation>Qt WebEngine ist nicht installiert: Sein Seitenprozess (QtWebEngineProcess) fehlt.</translation>
    </message>
    <message>
        <source>Qt WebEngine cannot start its sandbox for the system administrator (root).</source>
        <translation>Qt WebEngine kann seine Sandbox für den Systemadministrator (root) nicht starten.</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its library could not be loaded.</source>
        <translation>Qt WebEngine ist nicht installiert: Seine Bibliothek konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>Die Webansicht wurde geschlossen.</translation>
    </message>
    <message>
        <source>The web view has no place in a window to show in.</source>
        <translation>Die Webansicht hat keinen Platz in einem Fenster, in dem sie erscheinen kann.</translation>
    </message>
    <message>
        <source>Qt WebEngine could not be started: its QML module (QtWebEngine) is not installed.</source>
        <translation>Qt WebEngine konnte nicht gestartet werden: Sein QML-Modul (QtWebEngine) ist nicht installiert.</translation>
    </message>
    <message>
        <source>The web view has not been started.</source>
        <translation>Die Webansicht wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The web view does not let its pop-up windows be turned off.</source>
        <translation>Bei der Webansicht lassen sich die Pop-up-Fenster nicht abschalten.</translation>
    </message>
</context>
</TS>
