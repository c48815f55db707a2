<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorsai</source>
        <translation>Vorsai</translation>
    </message>
    <message>
        <source>Native Vorsai desktop application for %1.</source>
        <translation>Native Vorsai-desktopapplicatie voor %1.</translation>
    </message>
    <message>
        <source>View licenses</source>
        <translation>Licenties bekijken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>The Qt Company Ltd. and other contributors. Window toolkit, networking, QML.</source>
        <translation>The Qt Company Ltd. en andere bijdragers. Venstertoolkit, netwerk, QML.</translation>
    </message>
    <message>
        <source>The mpv developers. Audio decoding and playback.</source>
        <translation>De ontwikkelaars van mpv. Audiodecodering en afspelen.</translation>
    </message>
    <message>
        <source>Daniel Vrátil. C++ coroutines for Qt.</source>
        <translation>Daniel Vrátil. C++-coroutines voor Qt.</translation>
    </message>
    <message>
        <source>Niels Lohmann. JSON for modern C++.</source>
        <translation>Niels Lohmann. JSON voor modern C++.</translation>
    </message>
    <message>
        <source>Frank Osterfeld and contributors. Access to the system&apos;s credential store.</source>
        <translation>Frank Osterfeld en bijdragers. Toegang tot de wachtwoordopslag van het systeem.</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Lettertype Material Icons</translation>
    </message>
    <message>
        <source>Google. The icons of the interface.</source>
        <translation>Google. De pictogrammen van de interface.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account Settings</source>
        <translation>Accountinstellingen</translation>
    </message>
    <message>
        <source>Profile &amp; account</source>
        <translation>Profiel &amp; account</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificatie</translation>
    </message>
    <message>
        <source>Verified account</source>
        <translation>Geverifieerd account</translation>
    </message>
    <message>
        <source>Your Vorsai account is verified.</source>
        <translation>Je Vorsai-account is geverifieerd.</translation>
    </message>
    <message>
        <source>Request verification</source>
        <translation>Verificatie aanvragen</translation>
    </message>
    <message>
        <source>Password &amp; two-factor authentication</source>
        <translation>Wachtwoord &amp; tweestapsverificatie</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Set a password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Two-factor authentication is ON</source>
        <translation>Tweestapsverificatie staat AAN</translation>
    </message>
    <message>
        <source>Two-factor authentication is OFF</source>
        <translation>Tweestapsverificatie staat UIT</translation>
    </message>
    <message>
        <source>Use an authenticator app and recovery codes for extra account security.</source>
        <translation>Gebruik een authenticator-app en herstelcodes voor extra beveiliging van je account.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Active sessions</source>
        <translation>Actieve sessies</translation>
    </message>
    <message>
        <source>Sign out other sessions</source>
        <translation>Andere sessies uitloggen</translation>
    </message>
    <message>
        <source>No active sessions found.</source>
        <translation>Geen actieve sessies gevonden.</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Intrekken</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>Accountstatus</translation>
    </message>
    <message>
        <source>Deactivation signs you out everywhere and makes the account inactive. The account cannot be deleted for good from the app: deactivate it here, and ask Vorsai support to delete it.</source>
        <translation>Deactiveren logt je overal uit en maakt het account inactief. Het account kan niet definitief worden verwijderd vanuit de app: deactiveer het hier en vraag Vorsai-support om het te verwijderen.</translation>
    </message>
    <message>
        <source>Deactivate account</source>
        <translation>Account deactiveren</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPageState</name>
    <message>
        <source>Not verified</source>
        <translation>Niet geverifieerd</translation>
    </message>
    <message>
        <source>Request: %1</source>
        <translation>Aanvraag: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Admin note: %1</source>
        <translation>Opmerking van beheerder: %1</translation>
    </message>
    <message>
        <source>Verification requests are reviewed by Vorsai administrators.</source>
        <translation>Verificatieaanvragen worden beoordeeld door beheerders van Vorsai.</translation>
    </message>
    <message numerus="yes">
        <source>%n active session(s)</source>
        <translation>
            <numerusform>%n actieve sessie</numerusform>
            <numerusform>%n actieve sessies</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source> (This device)</source>
        <translation> (Dit apparaat)</translation>
    </message>
    <message>
        <source>  •  Last seen: </source>
        <translation>  •  Laatst gezien: </translation>
    </message>
    <message>
        <source>Account updated.</source>
        <translation>Account bijgewerkt.</translation>
    </message>
    <message>
        <source>Verification request sent.</source>
        <translation>Verificatieaanvraag verstuurd.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <translation>Wachtwoord gewijzigd.</translation>
    </message>
    <message>
        <source>Disable two-factor authentication</source>
        <translation>Tweestapsverificatie uitschakelen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Authenticator or recovery code</source>
        <translation>Authenticator- of herstelcode</translation>
    </message>
    <message>
        <source>Two-factor authentication disabled.</source>
        <translation>Tweestapsverificatie uitgeschakeld.</translation>
    </message>
    <message>
        <source>Other sessions revoked.</source>
        <translation>Andere sessies ingetrokken.</translation>
    </message>
    <message>
        <source>Deactivate account?</source>
        <translation>Account deactiveren?</translation>
    </message>
    <message>
        <source>Your account will be deactivated and all active sessions will be signed out. This is not the same as permanently deleting your data.</source>
        <translation>Je account wordt gedeactiveerd en alle actieve sessies worden uitgelogd. Dit is niet hetzelfde als je gegevens definitief verwijderen.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactiveren</translation>
    </message>
    <message>
        <source>Confirm deactivation</source>
        <translation>Deactivering bevestigen</translation>
    </message>
</context>
<context>
    <name>Api</name>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>Het antwoord van de server is te groot.</translation>
    </message>
    <message>
        <source>The server returned an invalid response.</source>
        <translation>De server gaf een ongeldig antwoord.</translation>
    </message>
    <message>
        <source>The server returned an invalid upload response.</source>
        <translation>De server gaf een ongeldig antwoord op de upload.</translation>
    </message>
    <message>
        <source>The server stopped responding.</source>
        <translation>De server reageert niet meer.</translation>
    </message>
    <message>
        <source>Could not reach Vorsai. Check your connection and try again.</source>
        <translation>Kan Vorsai niet bereiken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The connection to Vorsai broke off. Check your connection and try again.</source>
        <translation>De verbinding met Vorsai is verbroken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>De verbinding werd gesloten voordat het hele antwoord binnen was.</translation>
    </message>
    <message>
        <source>The server redirected the request to another address, which is not followed.</source>
        <translation>De server stuurde het verzoek door naar een ander adres; dat wordt niet gevolgd.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>The selected audio file no longer exists.</source>
        <translation>Het gekozen audiobestand bestaat niet meer.</translation>
    </message>
    <message>
        <source>The selected cover artwork no longer exists.</source>
        <translation>De gekozen hoesafbeelding bestaat niet meer.</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Upload geannuleerd.</translation>
    </message>
    <message>
        <source>Could not connect to Vorsai to upload the track.</source>
        <translation>Kan geen verbinding maken met Vorsai om het nummer te uploaden.</translation>
    </message>
</context>
<context>
    <name>AudioDownload</name>
    <message>
        <source>Not enough free space to keep this track offline.</source>
        <translation>Niet genoeg vrije ruimte om dit nummer offline te bewaren.</translation>
    </message>
    <message>
        <source>The offline copy could not be written: %1</source>
        <translation>De offline kopie kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The service refused the track&apos;s audio (status %1).</source>
        <translation>De dienst weigerde de audio van het nummer (status %1).</translation>
    </message>
    <message>
        <source>The service did not say how long the track&apos;s audio is.</source>
        <translation>De dienst gaf niet aan hoe lang de audio van het nummer is.</translation>
    </message>
    <message>
        <source>The offline copy could not be written.</source>
        <translation>De offline kopie kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>AuthenticatorSetupDialog</name>
    <message>
        <source>Set up authenticator</source>
        <translation>Authenticator instellen</translation>
    </message>
    <message>
        <source>Add this account to your authenticator app using the setup key below, then enter the 6-digit code.</source>
        <translation>Voeg dit account toe aan je authenticator-app met de instellingssleutel hieronder en voer daarna de 6-cijferige code in.</translation>
    </message>
    <message>
        <source>QR code of the authenticator URI</source>
        <translation>QR-code van de authenticator-URI</translation>
    </message>
    <message>
        <source>Authenticator URI</source>
        <translation>Authenticator-URI</translation>
    </message>
    <message>
        <source>Authenticator code</source>
        <translation>Authenticatorcode</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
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
        <translation>Schrijf een reactie…</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Plaatsen</translation>
    </message>
</context>
<context>
    <name>ConversationRow</name>
    <message>
        <source>Start a conversation</source>
        <translation>Begin een gesprek</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>DesktopMenuBar</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Hierna</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Bureaubladmeldingen</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / pauzeren</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorig nummer</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Volgend nummer</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Vorig hoofdstuk</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Volgend hoofdstuk</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Slaaptimer</translation>
    </message>
    <message>
        <source>Stop after this track</source>
        <translation>Stoppen na dit nummer</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Over 15 minuten</translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation>Over 30 minuten</translation>
    </message>
    <message>
        <source>In 45 minutes</source>
        <translation>Over 45 minuten</translation>
    </message>
    <message>
        <source>In 60 minutes</source>
        <translation>Over 60 minuten</translation>
    </message>
    <message>
        <source>Cancel sleep timer</source>
        <translation>Slaaptimer annuleren</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Sociaal</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Vorsai website</source>
        <translation>Vorsai-website</translation>
    </message>
    <message>
        <source>About Vorsai</source>
        <translation>Over Vorsai</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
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
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>FeedPageState</name>
    <message>
        <source>From People You Follow</source>
        <translation>Van mensen die je volgt</translation>
    </message>
    <message>
        <source>Follow artists in Discover to build your personal feed.</source>
        <translation>Volg artiesten in Ontdekken om je persoonlijke feed op te bouwen.</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Ontdekken</translation>
    </message>
    <message>
        <source>Nothing to show yet.</source>
        <translation>Nog niets te zien.</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Trending</translation>
    </message>
</context>
<context>
    <name>FileRequestDialog</name>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>FileTokenBackend</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>het bestand is beschadigd</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>HeaderIcon</name>
    <message>
        <source>%1, %2 unread</source>
        <translation>%1, %2 ongelezen</translation>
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
        <translation>Punt</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Slash</translation>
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
        <translation>Min</translation>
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
        <translation>Terugknop</translation>
    </message>
    <message>
        <source>Play/Pause media key</source>
        <translation>Mediatoets afspelen/pauzeren</translation>
    </message>
    <message>
        <source>Play media key</source>
        <translation>Mediatoets afspelen</translation>
    </message>
    <message>
        <source>Pause media key</source>
        <translation>Mediatoets pauzeren</translation>
    </message>
    <message>
        <source>Stop media key</source>
        <translation>Mediatoets stoppen</translation>
    </message>
    <message>
        <source>Next track media key</source>
        <translation>Mediatoets volgend nummer</translation>
    </message>
    <message>
        <source>Previous track media key</source>
        <translation>Mediatoets vorig nummer</translation>
    </message>
</context>
<context>
    <name>LanguagePreferences</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Language of the texts</source>
        <translation>Taal van de teksten</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System language</source>
        <comment>the language of the texts</comment>
        <translation>Systeemtaal</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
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
        <translation>Recent afgespeeld (%1)</translation>
    </message>
    <message>
        <source>Playlists (%1)</source>
        <translation>Afspeellijsten (%1)</translation>
    </message>
    <message>
        <source>My Uploads (%1)</source>
        <translation>Mijn uploads (%1)</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>Bibliotheek vernieuwen</translation>
    </message>
</context>
<context>
    <name>LibraryPageState</name>
    <message>
        <source>Tracks you like will appear here.</source>
        <translation>Nummers die je liket verschijnen hier.</translation>
    </message>
    <message>
        <source>Tracks you repost will appear here.</source>
        <translation>Nummers die je repost verschijnen hier.</translation>
    </message>
    <message>
        <source>Tracks you play will appear here.</source>
        <translation>Nummers die je afspeelt verschijnen hier.</translation>
    </message>
    <message>
        <source>Your uploaded tracks will appear here.</source>
        <translation>Je geüploade nummers verschijnen hier.</translation>
    </message>
    <message>
        <source>Playlist created.</source>
        <translation>Afspeellijst aangemaakt.</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Welcome to Vorsai</source>
        <translation>Welkom bij Vorsai</translation>
    </message>
    <message>
        <source>Sign in to your Vorsai account</source>
        <translation>Log in op je Vorsai-account</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Gebruikersnaam of e-mailadres</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>2FA code</source>
        <translation>2FA-code</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Rond het inloggen af in je browser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>or continue with</source>
        <translation>of ga verder met</translation>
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
        <translation>Kan je browser niet openen.</translation>
    </message>
    <message>
        <source>Social login timed out.</source>
        <translation>Sociaal inloggen duurde te lang.</translation>
    </message>
</context>
<context>
    <name>LoopbackServer</name>
    <message>
        <source>Could not open a local port for the sign-in: %1</source>
        <translation>Kan geen lokale poort openen om in te loggen: %1</translation>
    </message>
</context>
<context>
    <name>MessageComposer</name>
    <message>
        <source>Write a message…</source>
        <translation>Schrijf een bericht…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Enter adds a line · Ctrl+Enter sends</source>
        <translation>Enter voegt een regel toe · Ctrl+Enter verstuurt</translation>
    </message>
</context>
<context>
    <name>MessageThreadPage</name>
    <message>
        <source>No messages yet. Say hello!</source>
        <translation>Nog geen berichten. Zeg hallo!</translation>
    </message>
</context>
<context>
    <name>MessageThreadPageState</name>
    <message>
        <source>  •  Read</source>
        <translation>  •  Gelezen</translation>
    </message>
</context>
<context>
    <name>MessagesPage</name>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Private conversations</source>
        <translation>Privégesprekken</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>No conversations yet.</source>
        <translation>Nog geen gesprekken.</translation>
    </message>
    <message>
        <source>Open an artist profile and choose Message.</source>
        <translation>Open een artiestenprofiel en kies Bericht.</translation>
    </message>
</context>
<context>
    <name>Nav</name>
    <message>
        <source>%1% done</source>
        <translation>%1% klaar</translation>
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
        <translation>Afspeellijst maken</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Titel van afspeellijst</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
</context>
<context>
    <name>NotificationPreferences</name>
    <message>
        <source>On the desktop</source>
        <translation>Op het bureaublad</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Bureaubladmeldingen</translation>
    </message>
    <message>
        <source>Show new messages and notifications while the window is behind others.</source>
        <translation>Toon nieuwe berichten en meldingen terwijl het venster achter andere vensters staat.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Alles als gelezen markeren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>No notifications yet.</source>
        <translation>Nog geen meldingen.</translation>
    </message>
</context>
<context>
    <name>NotificationsPageState</name>
    <message>
        <source>You’re all caught up</source>
        <translation>Je bent helemaal bij</translation>
    </message>
    <message>
        <source>%1 unread</source>
        <translation>%1 ongelezen</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Zojuist</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 min geleden</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 uur geleden</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 d geleden</translation>
    </message>
    <message>
        <source>Activity on %1</source>
        <translation>Activiteit op %1</translation>
    </message>
    <message>
        <source>New activity</source>
        <translation>Nieuwe activiteit</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Now playing</source>
        <translation>Speelt nu</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1; show the queue</source>
        <translation>%1; toon de wachtrij</translation>
    </message>
    <message>
        <source>Show the queue</source>
        <translation>Toon de wachtrij</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Volgend nummer</translation>
    </message>
</context>
<context>
    <name>OfflineBar</name>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>OfflineMark</name>
    <message>
        <source>Kept offline</source>
        <translation>Offline bewaard</translation>
    </message>
    <message>
        <source>Not kept offline: %1. Try again</source>
        <translation>Niet offline bewaard: %1. Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Keeping offline, %1 %</source>
        <translation>Wordt offline bewaard, %1 %</translation>
    </message>
    <message>
        <source>Waiting to be kept offline</source>
        <translation>Wacht om offline bewaard te worden</translation>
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
        <translation>Bewaarde nummers zoeken</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Nieuwste eerst</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Op titel</translation>
    </message>
    <message>
        <source>By artist</source>
        <translation>Op artiest</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Grootste eerst</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, van %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Offline kopie verwijderen</translation>
    </message>
    <message>
        <source>No tracks kept offline yet. Choose “Keep offline” in a track&apos;s menu.</source>
        <translation>Nog geen nummers offline bewaard. Kies „Offline bewaren” in het menu van een nummer.</translation>
    </message>
    <message>
        <source>No kept track matches.</source>
        <translation>Geen bewaard nummer komt overeen.</translation>
    </message>
</context>
<context>
    <name>OfflinePageState</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Remove all offline copies?</source>
        <translation>Alle offline kopieën verwijderen?</translation>
    </message>
    <message>
        <source>Every track kept on this computer is removed; they play from the service again.</source>
        <translation>Elk nummer dat op deze computer is bewaard wordt verwijderd; ze worden weer via de dienst afgespeeld.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alles verwijderen</translation>
    </message>
</context>
<context>
    <name>OfflineStore</name>
    <message>
        <source>Waiting for the connection.</source>
        <translation>Wacht op de verbinding.</translation>
    </message>
    <message>
        <source>A SoundCloud track cannot be kept offline: it plays in SoundCloud&apos;s own player.</source>
        <translation>Een SoundCloud-nummer kan niet offline worden bewaard: het speelt in de eigen speler van SoundCloud.</translation>
    </message>
    <message>
        <source>Offline copies cannot be kept on this computer now.</source>
        <translation>Offline kopieën kunnen nu niet op deze computer worden bewaard.</translation>
    </message>
    <message>
        <source>This track does not fit in the space for offline tracks (%1 of %2 used).</source>
        <translation>Dit nummer past niet in de ruimte voor offline nummers (%1 van %2 gebruikt).</translation>
    </message>
    <message>
        <source>The service no longer has this track.</source>
        <translation>De dienst heeft dit nummer niet meer.</translation>
    </message>
    <message>
        <source>The offline copy was missing or incomplete.</source>
        <translation>De offline kopie ontbrak of was onvolledig.</translation>
    </message>
    <message>
        <source>The service gave no audio for this track.</source>
        <translation>De dienst gaf geen audio voor dit nummer.</translation>
    </message>
    <message>
        <source>The service&apos;s answers for this track do not add up.</source>
        <translation>De antwoorden van de dienst over dit nummer kloppen niet met elkaar.</translation>
    </message>
    <message>
        <source>The service no longer has this track&apos;s audio.</source>
        <translation>De dienst heeft de audio van dit nummer niet meer.</translation>
    </message>
</context>
<context>
    <name>OutputDevices</name>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>“%1” is not connected: the sound plays on the system default.</source>
        <translation>„%1” is niet verbonden: het geluid speelt via de systeemstandaard.</translation>
    </message>
    <message>
        <source>“%1” is back: the sound plays there again.</source>
        <translation>„%1” is terug: het geluid speelt daar weer.</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>“%1” plays next.</source>
        <translation>„%1” speelt hierna.</translation>
    </message>
    <message>
        <source>“%1” added to the queue.</source>
        <translation>„%1” toegevoegd aan de wachtrij.</translation>
    </message>
</context>
<context>
    <name>PlaybackPreferences</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>The queue</source>
        <translation>De wachtrij</translation>
    </message>
    <message>
        <source>This track</source>
        <translation>Dit nummer</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Play the queue in a random order.</source>
        <translation>Speel de wachtrij in willekeurige volgorde af.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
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
        <translation>Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorig nummer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Volgend nummer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sleep timer: %1</source>
        <translation>Slaaptimer: %1</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Hierna</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Position, %1</source>
        <translation>Positie, %1</translation>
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
            <numerusform>%n nummer • %1</numerusform>
            <numerusform>%n nummers • %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open playlist</source>
        <translation>Afspeellijst openen</translation>
    </message>
</context>
<context>
    <name>PlaylistLibrary</name>
    <message>
        <source>Your playlists</source>
        <translation>Je afspeellijsten</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nieuwe afspeellijst</translation>
    </message>
    <message>
        <source>You have not created any playlists yet.</source>
        <translation>Je hebt nog geen afspeellijsten gemaakt.</translation>
    </message>
</context>
<context>
    <name>PlaylistPage</name>
    <message>
        <source>Playlist not found.</source>
        <translation>Afspeellijst niet gevonden.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Afspeellijst verwijderen</translation>
    </message>
    <message>
        <source>This playlist is empty.</source>
        <translation>Deze afspeellijst is leeg.</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Offline kopie verwijderen</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Offline bewaren</translation>
    </message>
</context>
<context>
    <name>PlaylistPageState</name>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>%1 tracks • %2</source>
        <translation>%1 nummers • %2</translation>
    </message>
    <message>
        <source>this playlist</source>
        <translation>deze afspeellijst</translation>
    </message>
    <message>
        <source>Delete playlist?</source>
        <translation>Afspeellijst verwijderen?</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1” verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>PlaylistTrackRow</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Remove from playlist</source>
        <translation>Uit afspeellijst verwijderen</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>ProfileHeader</name>
    <message>
        <source>%1 followers  •  %2 following  •  %3 tracks</source>
        <translation>%1 volgers  •  %2 volgend  •  %3 nummers</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Ontvolgen</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Artist unavailable</source>
        <translation>Artiest niet beschikbaar</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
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
        <translation>Artiest</translation>
    </message>
    <message>
        <source>No reposts yet.</source>
        <translation>Nog geen reposts.</translation>
    </message>
    <message>
        <source>No liked tracks yet.</source>
        <translation>Nog geen gelikete nummers.</translation>
    </message>
    <message>
        <source>No tracks yet.</source>
        <translation>Nog geen nummers.</translation>
    </message>
</context>
<context>
    <name>PushedPage</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>QueuePane</name>
    <message>
        <source>Up next</source>
        <translation>Hierna</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Nothing is queued. Play a track, or add one with its menu.</source>
        <translation>Er staat niets in de wachtrij. Speel een nummer af of voeg er een toe via het menu.</translation>
    </message>
    <message>
        <source>Now playing: %1, by %2</source>
        <translation>Speelt nu: %1, van %2</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, van %2</translation>
    </message>
    <message>
        <source>Now playing · %1</source>
        <translation>Speelt nu · %1</translation>
    </message>
    <message>
        <source>Remove from the queue</source>
        <translation>Uit de wachtrij verwijderen</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesDialog</name>
    <message>
        <source>Save your recovery codes</source>
        <translation>Bewaar je herstelcodes</translation>
    </message>
    <message>
        <source>Store these somewhere safe. Each code can be used if you lose access to your authenticator.</source>
        <translation>Bewaar deze op een veilige plek. Elke code kun je gebruiken als je geen toegang meer hebt tot je authenticator.</translation>
    </message>
    <message>
        <source>Save as text file…</source>
        <translation>Opslaan als tekstbestand…</translation>
    </message>
    <message>
        <source>I saved them</source>
        <translation>Ik heb ze bewaard</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesFile</name>
    <message>
        <source>Vorsai recovery codes. Each one signs in once, without the authenticator.</source>
        <translation>Herstelcodes voor Vorsai. Met elke code kun je één keer inloggen, zonder de authenticator.</translation>
    </message>
    <message>
        <source>Save recovery codes</source>
        <translation>Herstelcodes opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>The codes could not be saved: %1</source>
        <translation>De codes konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
</context>
<context>
    <name>ScreenContext</name>
    <message>
        <source>Track link copied to clipboard.</source>
        <translation>Link naar nummer gekopieerd naar het klembord.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search tracks and artists</source>
        <translation>Nummers en artiesten zoeken</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Artiesten</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the page&apos;s title: where tracks and artists are searched for</comment>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the button: start searching</comment>
        <translation>Zoeken</translation>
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
        <translation>Ontdekken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Trending</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Upload track</source>
        <translation>Nummer uploaden</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Accountinstellingen</translation>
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
        <translation>Je bent offline. Je offline nummers spelen af; de rest komt terug zodra de verbinding terug is.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The server did not return a valid session.</source>
        <translation>De server gaf geen geldige sessie terug.</translation>
    </message>
</context>
<context>
    <name>SessionStore</name>
    <message>
        <source>Could not save your session: %1</source>
        <translation>Kan je sessie niet opslaan: %1</translation>
    </message>
    <message>
        <source>Could not remove your saved session: %1</source>
        <translation>Kan je opgeslagen sessie niet verwijderen: %1</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>VIEW UPDATE</source>
        <translation>UPDATE BEKIJKEN</translation>
    </message>
    <message>
        <source>Resumed at %1</source>
        <translation>Hervat op %1</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Opnieuw beginnen</translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message>
        <source>New Vorsai update available: v%1</source>
        <translation>Nieuwe update van Vorsai beschikbaar: v%1</translation>
    </message>
    <message>
        <source>Vorsai is up to date.</source>
        <translation>Vorsai is up-to-date.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Kan niet controleren op updates: %1</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / pauzeren</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Volgend nummer</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorig nummer</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Volgend hoofdstuk</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Vorig hoofdstuk</translation>
    </message>
    <message>
        <source>Forward 10 seconds</source>
        <translation>10 seconden vooruit</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 seconden terug</translation>
    </message>
    <message>
        <source>Forward 1 minute</source>
        <translation>1 minuut vooruit</translation>
    </message>
    <message>
        <source>Back 1 minute</source>
        <translation>1 minuut terug</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Volume omhoog</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Volume omlaag</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Dempen / geluid aan</translation>
    </message>
    <message>
        <source>Shuffle on / off</source>
        <translation>Shuffle aan / uit</translation>
    </message>
    <message>
        <source>Repeat: off, then the queue, then this track</source>
        <translation>Herhalen: uit, dan de wachtrij, dan dit nummer</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>Hierna</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Close the page</source>
        <translation>De pagina sluiten</translation>
    </message>
    <message>
        <source>Open the menus</source>
        <translation>De menu&apos;s openen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicatie</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secties</translation>
    </message>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Uitloggen…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Uitloggen</translation>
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
        <translation>Einde van nummer</translation>
    </message>
</context>
<context>
    <name>SocialSignIn</name>
    <message>
        <source>Social login failed: %1</source>
        <translation>Sociaal inloggen mislukt: %1</translation>
    </message>
    <message>
        <source>The social login did not return a valid code.</source>
        <translation>Het sociaal inloggen gaf geen geldige code terug.</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCard</name>
    <message>
        <source>Loading SoundCloud player…</source>
        <translation>SoundCloud-speler laden…</translation>
    </message>
    <message>
        <source>SoundCloud player unavailable</source>
        <translation>SoundCloud-speler niet beschikbaar</translation>
    </message>
    <message>
        <source>Open on SoundCloud</source>
        <translation>Openen op SoundCloud</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCardState</name>
    <message>
        <source>This SoundCloud track has no valid external URL.</source>
        <translation>Dit SoundCloud-nummer heeft geen geldige externe URL.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>De webweergave is gesloten.</translation>
    </message>
</context>
<context>
    <name>SoundPreferences</name>
    <message>
        <source>Flat</source>
        <translation>Vlak</translation>
    </message>
    <message>
        <source>Bass boost</source>
        <translation>Basversterking</translation>
    </message>
    <message>
        <source>Treble boost</source>
        <translation>Hogetonenversterking</translation>
    </message>
    <message>
        <source>Vocal</source>
        <translation>Zang</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Eigen instelling</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Uitvoerapparaat</translation>
    </message>
    <message>
        <source>Play every track at the same loudness</source>
        <translation>Elk nummer even luid afspelen</translation>
    </message>
    <message>
        <source>A quiet mix and a loud one sound about as loud.</source>
        <translation>Een zachte mix en een luide klinken ongeveer even luid.</translation>
    </message>
    <message>
        <source>Equaliser</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Raise or lower ten bands of the sound.</source>
        <translation>Verhoog of verlaag tien banden van het geluid.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voorinstelling</translation>
    </message>
    <message>
        <source>Equaliser preset</source>
        <translation>Equalizervoorinstelling</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Show Vorsai</source>
        <translation>Vorsai tonen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
</context>
<context>
    <name>TrackCard</name>
    <message>
        <source>%1, by %2</source>
        <translation>%1, van %2</translation>
    </message>
    <message>
        <source>Open in the SoundCloud player</source>
        <translation>Openen in de SoundCloud-speler</translation>
    </message>
    <message>
        <source>Playing; play again</source>
        <translation>Speelt; opnieuw afspelen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Open %1 in the SoundCloud player</source>
        <translation>%1 openen in de SoundCloud-speler</translation>
    </message>
    <message>
        <source>Play %1 again</source>
        <translation>%1 opnieuw afspelen</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 afspelen</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Speelt nu</translation>
    </message>
</context>
<context>
    <name>TrackGrid</name>
    <message>
        <source>Tracks: %1</source>
        <translation>Nummers: %1</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Nummers</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>SoundCloud player below</source>
        <translation>SoundCloud-speler hieronder</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Geliket</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Liken</translation>
    </message>
    <message>
        <source>Reposted</source>
        <translation>Gerepost</translation>
    </message>
    <message>
        <source>Repost</source>
        <translation>Reposten</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Offline kopie verwijderen</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Offline bewaren</translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>SoundCloud tracks play in SoundCloud&apos;s player, not in the queue.</source>
        <translation>SoundCloud-nummers spelen in de speler van SoundCloud, niet in de wachtrij.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Hierna afspelen</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Aan wachtrij toevoegen</translation>
    </message>
    <message>
        <source>Open track</source>
        <translation>Nummer openen</translation>
    </message>
    <message>
        <source>Open artist</source>
        <translation>Artiest openen</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Offline kopie verwijderen</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Offline bewaren</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Uit wachtrij verwijderen</translation>
    </message>
</context>
<context>
    <name>TrackPage</name>
    <message>
        <source>Track</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Track unavailable</source>
        <translation>Nummer niet beschikbaar</translation>
    </message>
    <message>
        <source>SoundCloud Player</source>
        <translation>SoundCloud-speler</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Reacties</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Nog geen reacties.</translation>
    </message>
</context>
<context>
    <name>TrackPageState</name>
    <message>
        <source>%1 plays  •  %2 likes  •  %3 reposts  •  %4 comments</source>
        <translation>%1 keer afgespeeld  •  %2 likes  •  %3 reposts  •  %4 reacties</translation>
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
        <translation>Afspelen vanaf %1, %2</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Vorsai %1 available</source>
        <translation>Vorsai %1 beschikbaar</translation>
    </message>
    <message>
        <source>You are using Vorsai %1.</source>
        <translation>Je gebruikt Vorsai %1.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Wat is er nieuw</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update downloaden</translation>
    </message>
</context>
<context>
    <name>UploadPage</name>
    <message>
        <source>Upload Track</source>
        <translation>Nummer uploaden</translation>
    </message>
    <message>
        <source>Publish to Vorsai</source>
        <translation>Publiceren op Vorsai</translation>
    </message>
    <message>
        <source>Drop the file to choose it.</source>
        <translation>Laat het bestand los om het te kiezen.</translation>
    </message>
    <message>
        <source>Upload MP3, WAV, FLAC, M4A or AAC using your Vorsai account.</source>
        <translation>Upload MP3, WAV, FLAC, M4A of AAC met je Vorsai-account.</translation>
    </message>
    <message>
        <source>Audio file *</source>
        <translation>Audiobestand *</translation>
    </message>
    <message>
        <source>Choose audio file</source>
        <translation>Audiobestand kiezen</translation>
    </message>
    <message>
        <source>Cover artwork</source>
        <translation>Hoesafbeelding</translation>
    </message>
    <message>
        <source>Choose JPG, PNG or WebP (optional)</source>
        <translation>Kies JPG, PNG of WebP (optioneel)</translation>
    </message>
    <message>
        <source>Remove artwork</source>
        <translation>Afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Track title *</source>
        <translation>Titel van nummer *</translation>
    </message>
    <message>
        <source>Track title</source>
        <translation>Titel van nummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Tell listeners about the track</source>
        <translation>Vertel luisteraars over het nummer</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>e.g. House</source>
        <translation>bijv. House</translation>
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
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Track type</source>
        <translation>Soort nummer</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Downloads toestaan</translation>
    </message>
    <message>
        <source>Let listeners download the uploaded audio file.</source>
        <translation>Laat luisteraars het geüploade audiobestand downloaden.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Uploaden…</translation>
    </message>
    <message>
        <source>Publish Track</source>
        <translation>Nummer publiceren</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Upload annuleren</translation>
    </message>
    <message>
        <source>The upload goes on while you visit other sections. Signing out or quitting cancels it.</source>
        <translation>De upload gaat door terwijl je andere secties bezoekt. Uitloggen of afsluiten annuleert hem.</translation>
    </message>
</context>
<context>
    <name>UploadPageState</name>
    <message>
        <source>Upload cancelled: “%1” was not published.</source>
        <translation>Upload geannuleerd: „%1” is niet gepubliceerd.</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Unlisted</source>
        <translation>Niet vermeld</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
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
        <translation>Audiobestand kiezen</translation>
    </message>
    <message>
        <source>Choose cover artwork</source>
        <translation>Hoesafbeelding kiezen</translation>
    </message>
    <message>
        <source>Enter a track title.</source>
        <translation>Voer een titel voor het nummer in.</translation>
    </message>
    <message>
        <source>Track title must be 160 characters or fewer.</source>
        <translation>De titel van het nummer mag maximaal 160 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Choose an audio file first.</source>
        <translation>Kies eerst een audiobestand.</translation>
    </message>
    <message>
        <source>Upload failed. Please try again.</source>
        <translation>Uploaden mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Track published.</source>
        <translation>Nummer gepubliceerd.</translation>
    </message>
    <message>
        <source>Track published: %1</source>
        <translation>Nummer gepubliceerd: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>“%1” was not published: %2</source>
        <translation>„%1” is niet gepubliceerd: %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 van %2 (%3%)</translation>
    </message>
</context>
<context>
    <name>VerificationRequestDialog</name>
    <message>
        <source>Request verification</source>
        <translation>Verificatie aanvragen</translation>
    </message>
    <message>
        <source>Tell us why this account should be verified</source>
        <translation>Vertel ons waarom dit account geverifieerd moet worden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Aanvraag versturen</translation>
    </message>
</context>
<context>
    <name>VorPlayer</name>
    <message>
        <source>Shuffle: on</source>
        <translation>Shuffle: aan</translation>
    </message>
    <message>
        <source>Shuffle: off</source>
        <translation>Shuffle: uit</translation>
    </message>
    <message>
        <source>Repeat: the queue</source>
        <translation>Herhalen: de wachtrij</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Herhalen: dit nummer</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Herhalen: uit</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Could not play “%1”.</source>
        <translation>Kan „%1” niet afspelen.</translation>
    </message>
    <message>
        <source>The offline copy could not be played.</source>
        <translation>De offline kopie kon niet worden afgespeeld.</translation>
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
        <translation>Het venster sluiten</translation>
    </message>
    <message>
        <source>Keep playing in the tray when the window closes</source>
        <translation>Blijven afspelen in het systeemvak als het venster sluit</translation>
    </message>
    <message>
        <source>The music goes on and an icon in the tray brings the window back. Quit from its menu or with %1.</source>
        <translation>De muziek gaat door en een pictogram in het systeemvak haalt het venster terug. Sluit af via het menu ervan of met %1.</translation>
    </message>
    <message>
        <source>This desktop has no tray to show the icon in.</source>
        <translation>Dit bureaublad heeft geen systeemvak om het pictogram in te tonen.</translation>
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
        <translation>Nu</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1u</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1d</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>Just now</source>
        <translation>Zojuist</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>%n min geleden</numerusform>
            <numerusform>%n min geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Vandaag %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Gisteren %1</translation>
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
            <numerusform>%n nieuw bericht</numerusform>
            <numerusform>%n nieuwe berichten</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Van %1</translation>
    </message>
    <message numerus="yes">
        <source>%n new message(s) from %1</source>
        <translation>
            <numerusform>%n nieuw bericht van %1</numerusform>
            <numerusform>%n nieuwe berichten van %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the conversation to read it.</source>
        <translation>Open het gesprek om het te lezen.</translation>
    </message>
    <message numerus="yes">
        <source>%n new notification(s)</source>
        <translation>
            <numerusform>%n nieuwe melding</numerusform>
            <numerusform>%n nieuwe meldingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>webview</name>
    <message>
        <source>Qt WebEngine was not set up when the application started.</source>
        <translation>Qt WebEngine was niet ingesteld toen de applicatie startte.</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing.</source>
        <translation>Qt WebEngine is niet geïnstalleerd: het paginaproces (QtWebEngineProcess) ontbreekt.</translation>
    </message>
    <message>
        <source>Qt WebEngine cannot start its sandbox for the system administrator (root).</source>
        <translation>Qt WebEngine kan zijn sandbox niet starten voor de systeembeheerder (root).</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its library could not be loaded.</source>
        <translation>Qt WebEngine is niet geïnstalleerd: de bibliotheek kon niet worden geladen.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>De webweergave is gesloten.</translation>
    </message>
    <message>
        <source>The web view has no place in a window to show in.</source>
        <translation>De webweergave heeft geen plek in een venster om in te verschijnen.</translation>
    </message>
    <message>
        <source>Qt WebEngine could not be started: its QML module (QtWebEngine) is not installed.</source>
        <translation>Qt WebEngine kon niet worden gestart: de QML-module (QtWebEngine) is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>The web view has not been started.</source>
        <translation>De webweergave is niet gestart.</translation>
    </message>
    <message>
        <source>The web view does not let its pop-up windows be turned off.</source>
        <translation>De webweergave laat niet toe dat de pop-upvensters worden uitgeschakeld.</translation>
    </message>
</context>
</TS>
