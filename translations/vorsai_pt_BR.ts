<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Vorsai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Vorsai desktop application for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Qt Company Ltd. and other contributors. Window toolkit, networking, QML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mpv developers. Audio decoding and playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daniel Vrátil. C++ coroutines for Qt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niels Lohmann. JSON for modern C++.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frank Osterfeld and contributors. Access to the system&apos;s credential store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Icons font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google. The icons of the interface.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSettingsPage</name>
    <message>
        <source>Account Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile &amp; account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Vorsai account is verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password &amp; two-factor authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-factor authentication is ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-factor authentication is OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use an authenticator app and recovery codes for extra account security.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out other sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active sessions found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivation signs you out everywhere and makes the account inactive. The account cannot be deleted for good from the app: deactivate it here, and ask Vorsai support to delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSettingsPageState</name>
    <message>
        <source>Not verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification requests are reviewed by Vorsai administrators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n active session(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (This device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  •  Last seen: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification request sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable two-factor authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticator or recovery code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-factor authentication disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other sessions revoked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account will be deactivated and all active sessions will be signed out. This is not the same as permanently deleting your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm deactivation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Api</name>
    <message>
        <source>The server&apos;s answer is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server returned an invalid response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server returned an invalid upload response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server stopped responding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach Vorsai. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to Vorsai broke off. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected the request to another address, which is not followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected audio file no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected cover artwork no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to Vorsai to upload the track.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioDownload</name>
    <message>
        <source>Not enough free space to keep this track offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offline copy could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service refused the track&apos;s audio (status %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service did not say how long the track&apos;s audio is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offline copy could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthenticatorSetupDialog</name>
    <message>
        <source>Set up authenticator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add this account to your authenticator app using the setup key below, then enter the 6-digit code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code of the authenticator URI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticator URI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticator code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BioField</name>
    <message>
        <source>Bio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterCounter</name>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommentComposer</name>
    <message>
        <source>Write a comment…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversationRow</name>
    <message>
        <source>Start a conversation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyButton</name>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopMenuBar</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after this track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 45 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In 60 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel sleep timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorsai website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vorsai</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EqualizerBands</name>
    <message>
        <source>%1k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedPageState</name>
    <message>
        <source>From People You Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow artists in Discover to build your personal feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to show yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileRequestDialog</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTokenBackend</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderIcon</name>
    <message>
        <source>%1, %2 unread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyText</name>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause media key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play media key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause media key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop media key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track media key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous track media key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePreferences</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language of the texts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System language</source>
        <comment>the language of the texts</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Likes (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reposts (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Played (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Uploads (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryPageState</name>
    <message>
        <source>Tracks you like will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks you repost will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks you play will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your uploaded tracks will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Welcome to Vorsai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to your Vorsai account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2FA code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish signing in in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or continue with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoundCloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginState</name>
    <message>
        <source>Could not open your browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social login timed out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoopbackServer</name>
    <message>
        <source>Could not open a local port for the sign-in: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageComposer</name>
    <message>
        <source>Write a message…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter adds a line · Ctrl+Enter sends</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageThreadPage</name>
    <message>
        <source>No messages yet. Say hello!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageThreadPageState</name>
    <message>
        <source>  •  Read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessagesPage</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private conversations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No conversations yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an artist profile and choose Message.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Nav</name>
    <message>
        <source>%1% done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewPlaylistDialog</name>
    <message>
        <source>Create playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationPreferences</name>
    <message>
        <source>On the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show new messages and notifications while the window is behind others.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notifications yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsPageState</name>
    <message>
        <source>You’re all caught up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Now playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; show the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflineBar</name>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflineMark</name>
    <message>
        <source>Kept offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not kept offline: %1. Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping offline, %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting to be kept offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflinePage</name>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search kept tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tracks kept offline yet. Choose “Keep offline” in a track&apos;s menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No kept track matches.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflinePageState</name>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all offline copies?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every track kept on this computer is removed; they play from the service again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflineStore</name>
    <message>
        <source>Waiting for the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A SoundCloud track cannot be kept offline: it plays in SoundCloud&apos;s own player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline copies cannot be kept on this computer now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This track does not fit in the space for offline tracks (%1 of %2 used).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service no longer has this track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offline copy was missing or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service gave no audio for this track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service&apos;s answers for this track do not add up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service no longer has this track&apos;s audio.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputDevices</name>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not connected: the sound plays on the system default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is back: the sound plays there again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>“%1” plays next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” added to the queue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackPreferences</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the queue in a random order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerBar</name>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep timer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistCard</name>
    <message numerus="yes">
        <source>%n track(s) • %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistLibrary</name>
    <message>
        <source>Your playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not created any playlists yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistPage</name>
    <message>
        <source>Playlist not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistPageState</name>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tracks • %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete playlist?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistTrackRow</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileHeader</name>
    <message>
        <source>%1 followers  •  %2 following  •  %3 tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfollow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>Artist unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reposts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Likes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilePageState</name>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No reposts yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No liked tracks yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tracks yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PushedPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueuePane</name>
    <message>
        <source>Up next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is queued. Play a track, or add one with its menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now playing: %1, by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now playing · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from the queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryCodesDialog</name>
    <message>
        <source>Save your recovery codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store these somewhere safe. Each code can be used if you lose access to your authenticator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as text file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I saved them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryCodesFile</name>
    <message>
        <source>Vorsai recovery codes. Each one signs in once, without the authenticator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save recovery codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The codes could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenContext</name>
    <message>
        <source>Track link copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search tracks and artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the page&apos;s title: where tracks and artists are searched for</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <comment>the button: start searching</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceConnection</name>
    <message>
        <source>You&apos;re offline. Your offline tracks play; the rest comes back when the connection does.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The server did not return a valid session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionStore</name>
    <message>
        <source>Could not save your session: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove your saved session: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>VIEW UPDATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumed at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start over</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellState</name>
    <message>
        <source>New Vorsai update available: v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorsai is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward 1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle on / off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat: off, then the queue, then this track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <source>VORSAI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing out…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of track</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SocialSignIn</name>
    <message>
        <source>Social login failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The social login did not return a valid code.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCard</name>
    <message>
        <source>Loading SoundCloud player…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoundCloud player unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open on SoundCloud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundCloudLaunchCardState</name>
    <message>
        <source>This SoundCloud track has no valid external URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundPreferences</name>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play every track at the same loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quiet mix and a loud one sound about as loud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equaliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise or lower ten bands of the sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equaliser preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Vorsai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackCard</name>
    <message>
        <source>%1, by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in the SoundCloud player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing; play again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 in the SoundCloud player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackGrid</name>
    <message>
        <source>Tracks: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackHeader</name>
    <message>
        <source>SoundCloud player below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reposted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>SoundCloud tracks play in SoundCloud&apos;s player, not in the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove offline copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackPage</name>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoundCloud Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackPageState</name>
    <message>
        <source>%1 plays  •  %2 likes  •  %3 reposts  •  %4 comments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tracklist</name>
    <message>
        <source>Tracklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Vorsai %1 available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using Vorsai %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadPage</name>
    <message>
        <source>Upload Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish to Vorsai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop the file to choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload MP3, WAV, FLAC, M4A or AAC using your Vorsai account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio file *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose JPG, PNG or WebP (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track title *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell listeners about the track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>club, remix, 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let listeners download the uploaded audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload goes on while you visit other sections. Signing out or quitting cancels it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadPageState</name>
    <message>
        <source>Upload cancelled: “%1” was not published.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlisted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootleg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose cover artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a track title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track title must be 160 characters or fewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an audio file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track published.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track published: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was not published: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerificationRequestDialog</name>
    <message>
        <source>Request verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell us why this account should be verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send request</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VorPlayer</name>
    <message>
        <source>Shuffle: on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat: the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat: this track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not play “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offline copy could not be played.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VorsaiApp</name>
    <message>
        <source>Vorsai</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPreferences</name>
    <message>
        <source>Closing the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep playing in the tray when the window closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The music goes on and an icon in the tray brings the window back. Quit from its menu or with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no tray to show the icon in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>messagetimes</name>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timetext</name>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n min ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>unreadnotices</name>
    <message numerus="yes">
        <source>%n new message(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n new message(s) from %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open the conversation to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n new notification(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>webview</name>
    <message>
        <source>Qt WebEngine was not set up when the application started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt WebEngine cannot start its sandbox for the system administrator (root).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt WebEngine is not installed: its library could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web view has been closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web view has no place in a window to show in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt WebEngine could not be started: its QML module (QtWebEngine) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web view has not been started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web view does not let its pop-up windows be turned off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
