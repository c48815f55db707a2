<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorsai</source>
        <translation>Vorsai</translation>
    </message>
    <message>
        <source>Native Vorsai desktop application for %1.</source>
        <translation>Application de bureau native de Vorsai pour %1.</translation>
    </message>
    <message>
        <source>View licenses</source>
        <translation>Voir les licences</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>The Qt Company Ltd. and other contributors. Window toolkit, networking, QML.</source>
        <translation>The Qt Company Ltd. et d’autres contributeurs. Boîte à outils de fenêtres, réseau, QML.</translation>
    </message>
    <message>
        <source>The mpv developers. Audio decoding and playback.</source>
        <translation>Les développeurs de mpv. Décodage et lecture audio.</translation>
    </message>
    <message>
        <source>Daniel Vrátil. C++ coroutines for Qt.</source>
        <translation>Daniel Vrátil. Coroutines C++ pour Qt.</translation>
    </message>
    <message>
        <source>Niels Lohmann. JSON for modern C++.</source>
        <translation>Niels Lohmann. JSON pour le C++ moderne.</translation>
    </message>
    <message>
        <source>Frank Osterfeld and contributors. Access to the system&apos;s credential store.</source>
        <translation>Frank Osterfeld et ses contributeurs. Accès au trousseau d’identifiants du système.</translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation>Police Material Icons</translation>
    </message>
    <message>
        <source>Google. The icons of the interface.</source>
        <translation>Google. Les icônes de l’interface.</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account Settings</source>
        <translation>Paramètres du compte</translation>
    </message>
    <message>
        <source>Profile &amp; account</source>
        <translation>Profil et compte</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Verified account</source>
        <translation>Compte vérifié</translation>
    </message>
    <message>
        <source>Your Vorsai account is verified.</source>
        <translation>Votre compte Vorsai est vérifié.</translation>
    </message>
    <message>
        <source>Request verification</source>
        <translation>Demander la vérification</translation>
    </message>
    <message>
        <source>Password &amp; two-factor authentication</source>
        <translation>Mot de passe et authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Set a password</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Two-factor authentication is ON</source>
        <translation>L’authentification à deux facteurs est ACTIVÉE</translation>
    </message>
    <message>
        <source>Two-factor authentication is OFF</source>
        <translation>L’authentification à deux facteurs est DÉSACTIVÉE</translation>
    </message>
    <message>
        <source>Use an authenticator app and recovery codes for extra account security.</source>
        <translation>Utilisez une application d’authentification et des codes de récupération pour mieux protéger votre compte.</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Active sessions</source>
        <translation>Sessions actives</translation>
    </message>
    <message>
        <source>Sign out other sessions</source>
        <translation>Déconnecter les autres sessions</translation>
    </message>
    <message>
        <source>No active sessions found.</source>
        <translation>Aucune session active.</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Révoquer</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>État du compte</translation>
    </message>
    <message>
        <source>Deactivation signs you out everywhere and makes the account inactive. The account cannot be deleted for good from the app: deactivate it here, and ask Vorsai support to delete it.</source>
        <translation>La désactivation vous déconnecte partout et rend le compte inactif. Le compte ne peut pas être supprimé définitivement depuis l’application : désactivez-le ici, puis demandez au support Vorsai de le supprimer.</translation>
    </message>
    <message>
        <source>Deactivate account</source>
        <translation>Désactiver le compte</translation>
    </message>
</context>
<context>
    <name>AccountSettingsPageState</name>
    <message>
        <source>Not verified</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>Request: %1</source>
        <translation>Demande : %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Admin note: %1</source>
        <translation>Note de l’administrateur : %1</translation>
    </message>
    <message>
        <source>Verification requests are reviewed by Vorsai administrators.</source>
        <translation>Les demandes de vérification sont examinées par les administrateurs de Vorsai.</translation>
    </message>
    <message numerus="yes">
        <source>%n active session(s)</source>
        <translation>
            <numerusform>%n session active</numerusform>
            <numerusform>%n sessions actives</numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source> (This device)</source>
        <translation> (cet appareil)</translation>
    </message>
    <message>
        <source>  •  Last seen: </source>
        <translation>  •  Dernière activité : </translation>
    </message>
    <message>
        <source>Account updated.</source>
        <translation>Compte mis à jour.</translation>
    </message>
    <message>
        <source>Verification request sent.</source>
        <translation>Demande de vérification envoyée.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Password changed.</source>
        <translation>Mot de passe modifié.</translation>
    </message>
    <message>
        <source>Disable two-factor authentication</source>
        <translation>Désactiver l’authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Authenticator or recovery code</source>
        <translation>Code d’authentification ou de récupération</translation>
    </message>
    <message>
        <source>Two-factor authentication disabled.</source>
        <translation>Authentification à deux facteurs désactivée.</translation>
    </message>
    <message>
        <source>Other sessions revoked.</source>
        <translation>Autres sessions révoquées.</translation>
    </message>
    <message>
        <source>Deactivate account?</source>
        <translation>Désactiver le compte ?</translation>
    </message>
    <message>
        <source>Your account will be deactivated and all active sessions will be signed out. This is not the same as permanently deleting your data.</source>
        <translation>Votre compte sera désactivé et toutes les sessions actives seront déconnectées. Cela ne revient pas à supprimer définitivement vos données.</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Confirm deactivation</source>
        <translation>Confirmer la désactivation</translation>
    </message>
</context>
<context>
    <name>Api</name>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation>La réponse du serveur est trop volumineuse.</translation>
    </message>
    <message>
        <source>The server returned an invalid response.</source>
        <translation>Le serveur a renvoyé une réponse non valide.</translation>
    </message>
    <message>
        <source>The server returned an invalid upload response.</source>
        <translation>Le serveur a renvoyé une réponse de mise en ligne non valide.</translation>
    </message>
    <message>
        <source>The server stopped responding.</source>
        <translation>Le serveur ne répond plus.</translation>
    </message>
    <message>
        <source>Could not reach Vorsai. Check your connection and try again.</source>
        <translation>Impossible de joindre Vorsai. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>The connection to Vorsai broke off. Check your connection and try again.</source>
        <translation>La connexion à Vorsai a été interrompue. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>La connexion s’est fermée avant la réception de la réponse complète.</translation>
    </message>
    <message>
        <source>The server redirected the request to another address, which is not followed.</source>
        <translation>Le serveur a redirigé la requête vers une autre adresse, qui n’est pas suivie.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>The selected audio file no longer exists.</source>
        <translation>Le fichier audio sélectionné n’existe plus.</translation>
    </message>
    <message>
        <source>The selected cover artwork no longer exists.</source>
        <translation>La pochette sélectionnée n’existe plus.</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>Mise en ligne annulée.</translation>
    </message>
    <message>
        <source>Could not connect to Vorsai to upload the track.</source>
        <translation>Impossible de se connecter à Vorsai pour mettre le titre en ligne.</translation>
    </message>
</context>
<context>
    <name>AudioDownload</name>
    <message>
        <source>Not enough free space to keep this track offline.</source>
        <translation>Espace libre insuffisant pour garder ce titre hors ligne.</translation>
    </message>
    <message>
        <source>The offline copy could not be written: %1</source>
        <translation>Impossible d’écrire la copie hors ligne : %1</translation>
    </message>
    <message>
        <source>The service refused the track&apos;s audio (status %1).</source>
        <translation>Le service a refusé l’audio du titre (statut %1).</translation>
    </message>
    <message>
        <source>The service did not say how long the track&apos;s audio is.</source>
        <translation>Le service n’a pas indiqué la durée de l’audio du titre.</translation>
    </message>
    <message>
        <source>The offline copy could not be written.</source>
        <translation>Impossible d’écrire la copie hors ligne.</translation>
    </message>
</context>
<context>
    <name>AuthenticatorSetupDialog</name>
    <message>
        <source>Set up authenticator</source>
        <translation>Configurer l’authentification</translation>
    </message>
    <message>
        <source>Add this account to your authenticator app using the setup key below, then enter the 6-digit code.</source>
        <translation>Ajoutez ce compte à votre application d’authentification à l’aide de la clé de configuration ci-dessous, puis saisissez le code à 6 chiffres.</translation>
    </message>
    <message>
        <source>QR code of the authenticator URI</source>
        <translation>Code QR de l’URI d’authentification</translation>
    </message>
    <message>
        <source>Authenticator URI</source>
        <translation>URI d’authentification</translation>
    </message>
    <message>
        <source>Authenticator code</source>
        <translation>Code d’authentification</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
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
        <translation>Écrire un commentaire…</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Publier</translation>
    </message>
</context>
<context>
    <name>ConversationRow</name>
    <message>
        <source>Start a conversation</source>
        <translation>Commencer une conversation</translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>DesktopMenuBar</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notifications de bureau</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Titre précédent</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Titre suivant</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Chapitre précédent</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Chapitre suivant</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie de mise en veille</translation>
    </message>
    <message>
        <source>Stop after this track</source>
        <translation>Arrêter après ce titre</translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation>Dans 15 minutes</translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation>Dans 30 minutes</translation>
    </message>
    <message>
        <source>In 45 minutes</source>
        <translation>Dans 45 minutes</translation>
    </message>
    <message>
        <source>In 60 minutes</source>
        <translation>Dans 60 minutes</translation>
    </message>
    <message>
        <source>Cancel sleep timer</source>
        <translation>Annuler la minuterie</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Vorsai website</source>
        <translation>Site web de Vorsai</translation>
    </message>
    <message>
        <source>About Vorsai</source>
        <translation>À propos de Vorsai</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>EqualizerBands</name>
    <message>
        <source>%1k</source>
        <translation>%1 k</translation>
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
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>FeedPageState</name>
    <message>
        <source>From People You Follow</source>
        <translation>Des personnes que vous suivez</translation>
    </message>
    <message>
        <source>Follow artists in Discover to build your personal feed.</source>
        <translation>Suivez des artistes dans Découvrir pour créer votre fil personnel.</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Découvrir</translation>
    </message>
    <message>
        <source>Nothing to show yet.</source>
        <translation>Rien à afficher pour l’instant.</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Tendances</translation>
    </message>
</context>
<context>
    <name>FileRequestDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>FileTokenBackend</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>HeaderIcon</name>
    <message>
        <source>%1, %2 unread</source>
        <translation>%1, %2 non lus</translation>
    </message>
</context>
<context>
    <name>KeyText</name>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barre oblique</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barre oblique inverse</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Bouton Précédent</translation>
    </message>
    <message>
        <source>Play/Pause media key</source>
        <translation>Touche multimédia Lecture/Pause</translation>
    </message>
    <message>
        <source>Play media key</source>
        <translation>Touche multimédia Lecture</translation>
    </message>
    <message>
        <source>Pause media key</source>
        <translation>Touche multimédia Pause</translation>
    </message>
    <message>
        <source>Stop media key</source>
        <translation>Touche multimédia Arrêt</translation>
    </message>
    <message>
        <source>Next track media key</source>
        <translation>Touche multimédia Titre suivant</translation>
    </message>
    <message>
        <source>Previous track media key</source>
        <translation>Touche multimédia Titre précédent</translation>
    </message>
</context>
<context>
    <name>LanguagePreferences</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language of the texts</source>
        <translation>Langue des textes</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System language</source>
        <comment>the language of the texts</comment>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Likes (%1)</source>
        <translation>J’aime (%1)</translation>
    </message>
    <message>
        <source>Reposts (%1)</source>
        <translation>Republications (%1)</translation>
    </message>
    <message>
        <source>Recently Played (%1)</source>
        <translation>Écoutés récemment (%1)</translation>
    </message>
    <message>
        <source>Playlists (%1)</source>
        <translation>Playlists (%1)</translation>
    </message>
    <message>
        <source>My Uploads (%1)</source>
        <translation>Mes mises en ligne (%1)</translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation>Actualiser la bibliothèque</translation>
    </message>
</context>
<context>
    <name>LibraryPageState</name>
    <message>
        <source>Tracks you like will appear here.</source>
        <translation>Les titres que vous aimez apparaîtront ici.</translation>
    </message>
    <message>
        <source>Tracks you repost will appear here.</source>
        <translation>Les titres que vous republiez apparaîtront ici.</translation>
    </message>
    <message>
        <source>Tracks you play will appear here.</source>
        <translation>Les titres que vous écoutez apparaîtront ici.</translation>
    </message>
    <message>
        <source>Your uploaded tracks will appear here.</source>
        <translation>Les titres que vous mettez en ligne apparaîtront ici.</translation>
    </message>
    <message>
        <source>Playlist created.</source>
        <translation>Playlist créée.</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Welcome to Vorsai</source>
        <translation>Bienvenue sur Vorsai</translation>
    </message>
    <message>
        <source>Sign in to your Vorsai account</source>
        <translation>Connectez-vous à votre compte Vorsai</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Nom d’utilisateur ou e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>2FA code</source>
        <translation>Code 2FA</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation>Terminez la connexion dans votre navigateur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>or continue with</source>
        <translation>ou continuer avec</translation>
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
        <translation>Impossible d’ouvrir votre navigateur.</translation>
    </message>
    <message>
        <source>Social login timed out.</source>
        <translation>La connexion via un réseau social a expiré.</translation>
    </message>
</context>
<context>
    <name>LoopbackServer</name>
    <message>
        <source>Could not open a local port for the sign-in: %1</source>
        <translation>Impossible d’ouvrir un port local pour la connexion : %1</translation>
    </message>
</context>
<context>
    <name>MessageComposer</name>
    <message>
        <source>Write a message…</source>
        <translation>Écrire un message…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Enter adds a line · Ctrl+Enter sends</source>
        <translation>Entrée ajoute une ligne · Ctrl+Entrée envoie</translation>
    </message>
</context>
<context>
    <name>MessageThreadPage</name>
    <message>
        <source>No messages yet. Say hello!</source>
        <translation>Aucun message pour l’instant. Dites bonjour !</translation>
    </message>
</context>
<context>
    <name>MessageThreadPageState</name>
    <message>
        <source>  •  Read</source>
        <translation>  •  Lu</translation>
    </message>
</context>
<context>
    <name>MessagesPage</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Private conversations</source>
        <translation>Conversations privées</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>No conversations yet.</source>
        <translation>Aucune conversation pour l’instant.</translation>
    </message>
    <message>
        <source>Open an artist profile and choose Message.</source>
        <translation>Ouvrez le profil d’un artiste et choisissez Message.</translation>
    </message>
</context>
<context>
    <name>Nav</name>
    <message>
        <source>%1% done</source>
        <translation>%1 % effectué</translation>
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
        <translation>Créer une playlist</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Titre de la playlist</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publique</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>NotificationPreferences</name>
    <message>
        <source>On the desktop</source>
        <translation>Sur le bureau</translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation>Notifications de bureau</translation>
    </message>
    <message>
        <source>Show new messages and notifications while the window is behind others.</source>
        <translation>Afficher les nouveaux messages et notifications lorsque la fenêtre est derrière d’autres.</translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>No notifications yet.</source>
        <translation>Aucune notification pour l’instant.</translation>
    </message>
</context>
<context>
    <name>NotificationsPageState</name>
    <message>
        <source>You’re all caught up</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message>
        <source>%1 unread</source>
        <translation>%1 non lus</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l’instant</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>il y a %1 j</translation>
    </message>
    <message>
        <source>Activity on %1</source>
        <translation>Activité sur %1</translation>
    </message>
    <message>
        <source>New activity</source>
        <translation>Nouvelle activité</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Now playing</source>
        <translation>En cours de lecture</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1; show the queue</source>
        <translation>%1 ; afficher la file d’attente</translation>
    </message>
    <message>
        <source>Show the queue</source>
        <translation>Afficher la file d’attente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Titre suivant</translation>
    </message>
</context>
<context>
    <name>OfflineBar</name>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>OfflineMark</name>
    <message>
        <source>Kept offline</source>
        <translation>Gardé hors ligne</translation>
    </message>
    <message>
        <source>Not kept offline: %1. Try again</source>
        <translation>Non gardé hors ligne : %1. Réessayer</translation>
    </message>
    <message>
        <source>Keeping offline, %1 %</source>
        <translation>Mise hors ligne, %1 %</translation>
    </message>
    <message>
        <source>Waiting to be kept offline</source>
        <translation>En attente de mise hors ligne</translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Search kept tracks</source>
        <translation>Rechercher dans les titres gardés</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Plus récents d’abord</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Par titre</translation>
    </message>
    <message>
        <source>By artist</source>
        <translation>Par artiste</translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation>Plus volumineux d’abord</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, par %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Supprimer la copie hors ligne</translation>
    </message>
    <message>
        <source>No tracks kept offline yet. Choose “Keep offline” in a track&apos;s menu.</source>
        <translation>Aucun titre gardé hors ligne pour l’instant. Choisissez « Garder hors ligne » dans le menu d’un titre.</translation>
    </message>
    <message>
        <source>No kept track matches.</source>
        <translation>Aucun titre gardé ne correspond.</translation>
    </message>
</context>
<context>
    <name>OfflinePageState</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Remove all offline copies?</source>
        <translation>Supprimer toutes les copies hors ligne ?</translation>
    </message>
    <message>
        <source>Every track kept on this computer is removed; they play from the service again.</source>
        <translation>Tous les titres gardés sur cet ordinateur sont supprimés ; ils seront de nouveau lus depuis le service.</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout supprimer</translation>
    </message>
</context>
<context>
    <name>OfflineStore</name>
    <message>
        <source>Waiting for the connection.</source>
        <translation>En attente de la connexion.</translation>
    </message>
    <message>
        <source>A SoundCloud track cannot be kept offline: it plays in SoundCloud&apos;s own player.</source>
        <translation>Un titre SoundCloud ne peut pas être gardé hors ligne : il est lu dans le lecteur de SoundCloud.</translation>
    </message>
    <message>
        <source>Offline copies cannot be kept on this computer now.</source>
        <translation>Les copies hors ligne ne peuvent pas être gardées sur cet ordinateur pour le moment.</translation>
    </message>
    <message>
        <source>This track does not fit in the space for offline tracks (%1 of %2 used).</source>
        <translation>Ce titre ne tient pas dans l’espace réservé aux titres hors ligne (%1 sur %2 utilisés).</translation>
    </message>
    <message>
        <source>The service no longer has this track.</source>
        <translation>Le service ne propose plus ce titre.</translation>
    </message>
    <message>
        <source>The offline copy was missing or incomplete.</source>
        <translation>La copie hors ligne était absente ou incomplète.</translation>
    </message>
    <message>
        <source>The service gave no audio for this track.</source>
        <translation>Le service n’a fourni aucun audio pour ce titre.</translation>
    </message>
    <message>
        <source>The service&apos;s answers for this track do not add up.</source>
        <translation>Les réponses du service pour ce titre sont incohérentes.</translation>
    </message>
    <message>
        <source>The service no longer has this track&apos;s audio.</source>
        <translation>Le service ne propose plus l’audio de ce titre.</translation>
    </message>
</context>
<context>
    <name>OutputDevices</name>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>“%1” is not connected: the sound plays on the system default.</source>
        <translation>« %1 » n’est pas connecté : le son est lu sur la sortie par défaut du système.</translation>
    </message>
    <message>
        <source>“%1” is back: the sound plays there again.</source>
        <translation>« %1 » est de retour : le son y est de nouveau lu.</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>“%1” plays next.</source>
        <translation>« %1 » sera lu ensuite.</translation>
    </message>
    <message>
        <source>“%1” added to the queue.</source>
        <translation>« %1 » ajouté à la file d’attente.</translation>
    </message>
</context>
<context>
    <name>PlaybackPreferences</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>The queue</source>
        <translation>La file d’attente</translation>
    </message>
    <message>
        <source>This track</source>
        <translation>Ce titre</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d’attente</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <source>Play the queue in a random order.</source>
        <translation>Lire la file d’attente dans un ordre aléatoire.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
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
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Titre précédent</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Titre suivant</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sleep timer: %1</source>
        <translation>Minuterie : %1</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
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
        <translation>Volume, %1</translation>
    </message>
</context>
<context>
    <name>PlaylistCard</name>
    <message numerus="yes">
        <source>%n track(s) • %1</source>
        <translation>
            <numerusform>%n titre • %1</numerusform>
            <numerusform>%n titres • %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open playlist</source>
        <translation>Ouvrir la playlist</translation>
    </message>
</context>
<context>
    <name>PlaylistLibrary</name>
    <message>
        <source>Your playlists</source>
        <translation>Vos playlists</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nouvelle playlist</translation>
    </message>
    <message>
        <source>You have not created any playlists yet.</source>
        <translation>Vous n’avez encore créé aucune playlist.</translation>
    </message>
</context>
<context>
    <name>PlaylistPage</name>
    <message>
        <source>Playlist not found.</source>
        <translation>Playlist introuvable.</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message>
        <source>This playlist is empty.</source>
        <translation>Cette playlist est vide.</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Supprimer la copie hors ligne</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Garder hors ligne</translation>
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
        <translation>%1 titres • %2</translation>
    </message>
    <message>
        <source>this playlist</source>
        <translation>cette playlist</translation>
    </message>
    <message>
        <source>Delete playlist?</source>
        <translation>Supprimer la playlist ?</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>PlaylistTrackRow</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Remove from playlist</source>
        <translation>Retirer de la playlist</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>ProfileHeader</name>
    <message>
        <source>%1 followers  •  %2 following  •  %3 tracks</source>
        <translation>%1 abonnés  •  %2 abonnements  •  %3 titres</translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation>Ne plus suivre</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Suivre</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Artist unavailable</source>
        <translation>Artiste indisponible</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Reposts</source>
        <translation>Republications</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>J’aime</translation>
    </message>
</context>
<context>
    <name>ProfilePageState</name>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>No reposts yet.</source>
        <translation>Aucune republication pour l’instant.</translation>
    </message>
    <message>
        <source>No liked tracks yet.</source>
        <translation>Aucun titre aimé pour l’instant.</translation>
    </message>
    <message>
        <source>No tracks yet.</source>
        <translation>Aucun titre pour l’instant.</translation>
    </message>
</context>
<context>
    <name>PushedPage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>QueuePane</name>
    <message>
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Nothing is queued. Play a track, or add one with its menu.</source>
        <translation>La file d’attente est vide. Lisez un titre ou ajoutez-en un depuis son menu.</translation>
    </message>
    <message>
        <source>Now playing: %1, by %2</source>
        <translation>En cours de lecture : %1, par %2</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, par %2</translation>
    </message>
    <message>
        <source>Now playing · %1</source>
        <translation>En cours de lecture · %1</translation>
    </message>
    <message>
        <source>Remove from the queue</source>
        <translation>Retirer de la file d’attente</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesDialog</name>
    <message>
        <source>Save your recovery codes</source>
        <translation>Enregistrez vos codes de récupération</translation>
    </message>
    <message>
        <source>Store these somewhere safe. Each code can be used if you lose access to your authenticator.</source>
        <translation>Conservez-les en lieu sûr. Chaque code peut servir si vous perdez l’accès à votre application d’authentification.</translation>
    </message>
    <message>
        <source>Save as text file…</source>
        <translation>Enregistrer en fichier texte…</translation>
    </message>
    <message>
        <source>I saved them</source>
        <translation>Je les ai enregistrés</translation>
    </message>
</context>
<context>
    <name>RecoveryCodesFile</name>
    <message>
        <source>Vorsai recovery codes. Each one signs in once, without the authenticator.</source>
        <translation>Codes de récupération Vorsai. Chacun permet de se connecter une fois, sans l’application d’authentification.</translation>
    </message>
    <message>
        <source>Save recovery codes</source>
        <translation>Enregistrer les codes de récupération</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>The codes could not be saved: %1</source>
        <translation>Impossible d’enregistrer les codes : %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>ScreenContext</name>
    <message>
        <source>Track link copied to clipboard.</source>
        <translation>Lien du titre copié dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search tracks and artists</source>
        <translation>Rechercher des titres et des artistes</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Artistes</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the page&apos;s title: where tracks and artists are searched for</comment>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the button: start searching</comment>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Découvrir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Trending</source>
        <translation>Tendances</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Mettre en ligne</translation>
    </message>
    <message>
        <source>Upload track</source>
        <translation>Mettre un titre en ligne</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation>Paramètres du compte</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>ServiceConnection</name>
    <message>
        <source>You&apos;re offline. Your offline tracks play; the rest comes back when the connection does.</source>
        <translation>Vous êtes hors ligne. Vos titres hors ligne restent lisibles ; le reste reviendra avec la connexion.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The server did not return a valid session.</source>
        <translation>Le serveur n’a pas renvoyé de session valide.</translation>
    </message>
</context>
<context>
    <name>SessionStore</name>
    <message>
        <source>Could not save your session: %1</source>
        <translation>Impossible d’enregistrer votre session : %1</translation>
    </message>
    <message>
        <source>Could not remove your saved session: %1</source>
        <translation>Impossible de supprimer votre session enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>VIEW UPDATE</source>
        <translation>VOIR LA MISE À JOUR</translation>
    </message>
    <message>
        <source>Resumed at %1</source>
        <translation>Reprise à %1</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Reprendre au début</translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message>
        <source>New Vorsai update available: v%1</source>
        <translation>Nouvelle mise à jour de Vorsai disponible : v%1</translation>
    </message>
    <message>
        <source>Vorsai is up to date.</source>
        <translation>Vorsai est à jour.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Impossible de rechercher des mises à jour : %1</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Titre suivant</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Titre précédent</translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation>Chapitre suivant</translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation>Chapitre précédent</translation>
    </message>
    <message>
        <source>Forward 10 seconds</source>
        <translation>Avancer de 10 secondes</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>Reculer de 10 secondes</translation>
    </message>
    <message>
        <source>Forward 1 minute</source>
        <translation>Avancer d’une minute</translation>
    </message>
    <message>
        <source>Back 1 minute</source>
        <translation>Reculer d’une minute</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Couper / réactiver le son</translation>
    </message>
    <message>
        <source>Shuffle on / off</source>
        <translation>Lecture aléatoire activée / désactivée</translation>
    </message>
    <message>
        <source>Repeat: off, then the queue, then this track</source>
        <translation>Répéter : désactivé, puis la file d’attente, puis ce titre</translation>
    </message>
    <message>
        <source>Up next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Close the page</source>
        <translation>Fermer la page</translation>
    </message>
    <message>
        <source>Open the menus</source>
        <translation>Ouvrir les menus</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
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
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Déconnexion…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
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
        <translation>Fin du titre</translation>
    </message>
</context>
<context>
    <name>SocialSignIn</name>
    <message>
        <source>Social login failed: %1</source>
        <translation>Échec de la connexion via un réseau social : %1</translation>
    </message>
    <message>
        <source>The social login did not return a valid code.</source>
        <translation>La connexion via un réseau social n’a pas renvoyé de code valide.</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCard</name>
    <message>
        <source>Loading SoundCloud player…</source>
        <translation>Chargement du lecteur SoundCloud…</translation>
    </message>
    <message>
        <source>SoundCloud player unavailable</source>
        <translation>Lecteur SoundCloud indisponible</translation>
    </message>
    <message>
        <source>Open on SoundCloud</source>
        <translation>Ouvrir sur SoundCloud</translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCardState</name>
    <message>
        <source>This SoundCloud track has no valid external URL.</source>
        <translation>Ce titre SoundCloud n’a pas d’URL externe valide.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>La vue web a été fermée.</translation>
    </message>
</context>
<context>
    <name>SoundPreferences</name>
    <message>
        <source>Flat</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Bass boost</source>
        <translation>Graves renforcés</translation>
    </message>
    <message>
        <source>Treble boost</source>
        <translation>Aigus renforcés</translation>
    </message>
    <message>
        <source>Vocal</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Your own</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Output device</source>
        <translation>Périphérique de sortie</translation>
    </message>
    <message>
        <source>Play every track at the same loudness</source>
        <translation>Lire tous les titres au même volume sonore</translation>
    </message>
    <message>
        <source>A quiet mix and a loud one sound about as loud.</source>
        <translation>Un mix calme et un mix puissant sonnent à peu près aussi fort.</translation>
    </message>
    <message>
        <source>Equaliser</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>Raise or lower ten bands of the sound.</source>
        <translation>Augmentez ou baissez dix bandes de fréquences du son.</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Equaliser preset</source>
        <translation>Préréglage de l’égaliseur</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Show Vorsai</source>
        <translation>Afficher Vorsai</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>TrackCard</name>
    <message>
        <source>%1, by %2</source>
        <translation>%1, par %2</translation>
    </message>
    <message>
        <source>Open in the SoundCloud player</source>
        <translation>Ouvrir dans le lecteur SoundCloud</translation>
    </message>
    <message>
        <source>Playing; play again</source>
        <translation>En cours de lecture ; relire</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Open %1 in the SoundCloud player</source>
        <translation>Ouvrir %1 dans le lecteur SoundCloud</translation>
    </message>
    <message>
        <source>Play %1 again</source>
        <translation>Relire %1</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Lire %1</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>En cours de lecture</translation>
    </message>
</context>
<context>
    <name>TrackGrid</name>
    <message>
        <source>Tracks: %1</source>
        <translation>Titres : %1</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titres</translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>SoundCloud player below</source>
        <translation>Lecteur SoundCloud ci-dessous</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Liked</source>
        <translation>Aimé</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>J’aime</translation>
    </message>
    <message>
        <source>Reposted</source>
        <translation>Republié</translation>
    </message>
    <message>
        <source>Repost</source>
        <translation>Republier</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Supprimer la copie hors ligne</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Garder hors ligne</translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>SoundCloud tracks play in SoundCloud&apos;s player, not in the queue.</source>
        <translation>Les titres SoundCloud sont lus dans le lecteur de SoundCloud, pas dans la file d’attente.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Lire ensuite</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Ajouter à la file d’attente</translation>
    </message>
    <message>
        <source>Open track</source>
        <translation>Ouvrir le titre</translation>
    </message>
    <message>
        <source>Open artist</source>
        <translation>Ouvrir l’artiste</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation>Supprimer la copie hors ligne</translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation>Garder hors ligne</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Retirer de la file d’attente</translation>
    </message>
</context>
<context>
    <name>TrackPage</name>
    <message>
        <source>Track</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Track unavailable</source>
        <translation>Titre indisponible</translation>
    </message>
    <message>
        <source>SoundCloud Player</source>
        <translation>Lecteur SoundCloud</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Aucun commentaire pour l’instant.</translation>
    </message>
</context>
<context>
    <name>TrackPageState</name>
    <message>
        <source>%1 plays  •  %2 likes  •  %3 reposts  •  %4 comments</source>
        <translation>%1 écoutes  •  %2 j’aime  •  %3 republications  •  %4 commentaires</translation>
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
        <translation>Lire à partir de %1, %2</translation>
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
        <translation>Vous utilisez Vorsai %1.</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
</context>
<context>
    <name>UploadPage</name>
    <message>
        <source>Upload Track</source>
        <translation>Mettre un titre en ligne</translation>
    </message>
    <message>
        <source>Publish to Vorsai</source>
        <translation>Publier sur Vorsai</translation>
    </message>
    <message>
        <source>Drop the file to choose it.</source>
        <translation>Déposez le fichier pour le choisir.</translation>
    </message>
    <message>
        <source>Upload MP3, WAV, FLAC, M4A or AAC using your Vorsai account.</source>
        <translation>Mettez en ligne un fichier MP3, WAV, FLAC, M4A ou AAC avec votre compte Vorsai.</translation>
    </message>
    <message>
        <source>Audio file *</source>
        <translation>Fichier audio *</translation>
    </message>
    <message>
        <source>Choose audio file</source>
        <translation>Choisir un fichier audio</translation>
    </message>
    <message>
        <source>Cover artwork</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>Choose JPG, PNG or WebP (optional)</source>
        <translation>Choisir un fichier JPG, PNG ou WebP (facultatif)</translation>
    </message>
    <message>
        <source>Remove artwork</source>
        <translation>Retirer la pochette</translation>
    </message>
    <message>
        <source>Track title *</source>
        <translation>Titre du morceau *</translation>
    </message>
    <message>
        <source>Track title</source>
        <translation>Titre du morceau</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tell listeners about the track</source>
        <translation>Présentez le titre à vos auditeurs</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>e.g. House</source>
        <translation>p. ex. House</translation>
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
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Track type</source>
        <translation>Type de titre</translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation>Autoriser les téléchargements</translation>
    </message>
    <message>
        <source>Let listeners download the uploaded audio file.</source>
        <translation>Permettre aux auditeurs de télécharger le fichier audio mis en ligne.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Mise en ligne…</translation>
    </message>
    <message>
        <source>Publish Track</source>
        <translation>Publier le titre</translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation>Annuler la mise en ligne</translation>
    </message>
    <message>
        <source>The upload goes on while you visit other sections. Signing out or quitting cancels it.</source>
        <translation>La mise en ligne continue pendant que vous visitez d’autres sections. La déconnexion ou la fermeture de l’application l’annule.</translation>
    </message>
</context>
<context>
    <name>UploadPageState</name>
    <message>
        <source>Upload cancelled: “%1” was not published.</source>
        <translation>Mise en ligne annulée : « %1 » n’a pas été publié.</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Unlisted</source>
        <translation>Non répertorié</translation>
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
        <translation>Choisir un fichier audio</translation>
    </message>
    <message>
        <source>Choose cover artwork</source>
        <translation>Choisir une pochette</translation>
    </message>
    <message>
        <source>Enter a track title.</source>
        <translation>Saisissez un titre pour le morceau.</translation>
    </message>
    <message>
        <source>Track title must be 160 characters or fewer.</source>
        <translation>Le titre du morceau ne doit pas dépasser 160 caractères.</translation>
    </message>
    <message>
        <source>Choose an audio file first.</source>
        <translation>Choisissez d’abord un fichier audio.</translation>
    </message>
    <message>
        <source>Upload failed. Please try again.</source>
        <translation>Échec de la mise en ligne. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Track published.</source>
        <translation>Titre publié.</translation>
    </message>
    <message>
        <source>Track published: %1</source>
        <translation>Titre publié : %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>“%1” was not published: %2</source>
        <translation>« %1 » n’a pas été publié : %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 sur %2 (%3 %)</translation>
    </message>
</context>
<context>
    <name>VerificationRequestDialog</name>
    <message>
        <source>Request verification</source>
        <translation>Demander la vérification</translation>
    </message>
    <message>
        <source>Tell us why this account should be verified</source>
        <translation>Dites-nous pourquoi ce compte devrait être vérifié</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Envoyer la demande</translation>
    </message>
</context>
<context>
    <name>VorPlayer</name>
    <message>
        <source>Shuffle: on</source>
        <translation>Lecture aléatoire : activée</translation>
    </message>
    <message>
        <source>Shuffle: off</source>
        <translation>Lecture aléatoire : désactivée</translation>
    </message>
    <message>
        <source>Repeat: the queue</source>
        <translation>Répéter : la file d’attente</translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation>Répéter : ce titre</translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation>Répéter : désactivé</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Could not play “%1”.</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>The offline copy could not be played.</source>
        <translation>Impossible de lire la copie hors ligne.</translation>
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
        <translation>Fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>Keep playing in the tray when the window closes</source>
        <translation>Continuer la lecture dans la zone de notification à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>The music goes on and an icon in the tray brings the window back. Quit from its menu or with %1.</source>
        <translation>La musique continue et une icône dans la zone de notification permet de rouvrir la fenêtre. Quittez depuis son menu ou avec %1.</translation>
    </message>
    <message>
        <source>This desktop has no tray to show the icon in.</source>
        <translation>Ce bureau n’a pas de zone de notification où afficher l’icône.</translation>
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
        <translation>Maintenant</translation>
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
        <translation>%1 j</translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>Just now</source>
        <translation>À l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation>
            <numerusform>il y a %n min</numerusform>
            <numerusform>il y a %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Aujourd’hui %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Hier %1</translation>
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
            <numerusform>%n nouveau message</numerusform>
            <numerusform>%n nouveaux messages</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De %1</translation>
    </message>
    <message numerus="yes">
        <source>%n new message(s) from %1</source>
        <translation>
            <numerusform>%n nouveau message de %1</numerusform>
            <numerusform>%n nouveaux messages de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open the conversation to read it.</source>
        <translation>Ouvrez la conversation pour le lire.</translation>
    </message>
    <message numerus="yes">
        <source>%n new notification(s)</source>
        <translation>
            <numerusform>%n nouvelle notification</numerusform>
            <numerusform>%n nouvelles notifications</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>webview</name>
    <message>
        <source>Qt WebEngine was not set up when the application started.</source>
        <translation>Qt WebEngine n’a pas été configuré au démarrage de l’application.</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing.</source>
        <translation>Qt WebEngine n’est pas installé : son processus de page (QtWebEngineProcess) est introuvable.</translation>
    </message>
    <message>
        <source>Qt WebEngine cannot start its sandbox for the system administrator (root).</source>
        <translation>Qt WebEngine ne peut pas démarrer son bac à sable pour l’administrateur système (root).</translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its library could not be loaded.</source>
        <translation>Qt WebEngine n’est pas installé : sa bibliothèque n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation>La vue web a été fermée.</translation>
    </message>
    <message>
        <source>The web view has no place in a window to show in.</source>
        <translation>La vue web n’a pas d’emplacement dans une fenêtre où s’afficher.</translation>
    </message>
    <message>
        <source>Qt WebEngine could not be started: its QML module (QtWebEngine) is not installed.</source>
        <translation>Qt WebEngine n’a pas pu être démarré : son module QML (QtWebEngine) n’est pas installé.</translation>
    </message>
    <message>
        <source>The web view has not been started.</source>
        <translation>La vue web n’a pas été démarrée.</translation>
    </message>
    <message>
        <source>The web view does not let its pop-up windows be turned off.</source>
        <translation>La vue web ne permet pas de désactiver ses fenêtres pop-up.</translation>
    </message>
</context>
</TS>
