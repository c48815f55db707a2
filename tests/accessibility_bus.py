#!/usr/bin/python3
"""Signs in to Vorsai through the platform's accessibility bus, the way a
screen reader user does, and checks that every button of the signed-in shell
says what it is.

Usage: accessibility_bus.py APPLICATION DEVSERVICE

Starts the development service with fresh demo content, a private X server, the
accessibility bus and the application. It then finds the sign-in fields by the
names a screen reader reads out, types the demo account into them, presses
"Sign in" through its action, and once the shell is up lists every button that
is showing. A button with no name is only "button" to a screen reader: each one
is printed with where it sits, and the check fails.

Password fields, the sign-in screen's and the prompt that "Change password"
opens, must say that they are password text and how many characters they
hold, and nothing of those characters: neither when they are read
(getText, getTextAtOffset and the like) nor in the text-changed events that
any client of the bus may listen to.

The application signs in for real and stores its tokens in the Secret Service,
so this runs inside tests/run-in-private-keyring (a private session bus with a
throwaway keyring) and starts itself again there when it is not.

The interpreter is the system's own: pyatspi is a Debian package, installed
for /usr/bin/python3 only, and a different python3 may come first on PATH.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run-in-private-keyring")

# Outside the private session the application would sign in on the keyring of
# whoever runs the check: start again inside one.
if not os.environ.get("VORSAI_PRIVATE_KEYRING"):
    os.execv(RUNNER, [RUNNER, os.path.abspath(__file__), *sys.argv[1:]])

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib

    import pyatspi
except (ImportError, ValueError) as missing:
    sys.exit(f"FAIL: {missing} (scripts/install-deps installs python3-pyatspi)")

USERNAME = "demo"
PASSWORD = "vorsai-demo"
# Typed into a password prompt and never sent: no character of it is in the
# rest of what the check types or reads.
PROMPT_SECRET = "qx7kz5"

# The names the sign-in screen gives its fields and its button.
IDENTITY_FIELD = "Username or email"
PASSWORD_FIELD = "Password"
SIGN_IN_BUTTON = "Sign in"

# What a user presses: each of these must have a name.
BUTTON_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
}
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY}
RETURN_KEYSYM = 0xFF0D
# The player bar's sliders say where they are in their names, in words.
POSITION_NAME = re.compile(r"^Position, \d+:\d\d of \d+:\d\d$")
VOLUME_NAME = re.compile(r"^Volume, \d+ %$")
# The time beside the position slider ("0:17 / 60:00"), which turns every
# second of playback.
CLOCK_NAME = re.compile(r"^\d+:\d\d / \d+:\d\d$")

# The first start of the service creates the demo content; a slow machine
# gets this long for it.
SERVICE_START_SECONDS = 120
# From the application's start to its sign-in screen on the bus.
APPLICATION_START_SECONDS = 60
# A pressed "Sign in" turns busy at once; this long without any change means
# the press did not reach it.
PRESS_REACTION_SECONDS = 10
# From pressing "Sign in" to the shell.
SIGN_IN_SECONDS = 60
# From a screen's showing to the keyboard on its first field or page.
FOCUS_SECONDS = 10
# The shell's first page fills in after the shell shows: the buttons are
# listed once two walks a moment apart find the same ones, or after this long.
SETTLE_SECONDS = 20
# The whole check, below the test's timeout so that it always stops what it
# started itself.
OVERALL_SECONDS = 150


class Failure(Exception):
    """A check that failed, or something that did not come in time."""


class OutOfTime(Exception):
    """The whole check ran too long; never taken for a step that failed."""


def log(message=""):
    print(message, flush=True)


def poll(what, seconds, attempt, interval=0.2, alive=None):
    """Calls attempt() until it yields something other than None, and returns
    that. Fails after `seconds`, or as soon as alive() (when given) raises.
    An object that went away while it was read (the screen changed under the
    attempt) only means trying again."""
    deadline = time.monotonic() + seconds
    while True:
        pump_events()
        if alive:
            alive()
        try:
            result = attempt()
        except GLib.Error:
            result = None
        if result is not None:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {seconds} s waiting for {what}")
        time.sleep(interval)


def pump_events():
    """Lets libatspi take in what the bus has sent (events that change what it
    knows), so the queue does not grow while the check polls."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def die_with_parent():
    """Runs in a child before it starts: the child gets SIGKILL should this
    script be killed outright, so nothing it started outlives it."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Processes:
    """The processes this check started, each in its own process group so that
    what it starts in turn (the accessibility bus's daemons) goes with it.
    Stopped in the reverse order of their start."""

    def __init__(self):
        self.started = []

    def start(self, name, arguments, **options):
        process = subprocess.Popen(arguments, start_new_session=True, preexec_fn=die_with_parent, **options)
        self.started.append((name, process))
        return process

    def check_running(self, name, process, output=None):
        if process.poll() is not None:
            detail = ""
            if output:
                with open(output, errors="replace") as file:
                    detail = "\n" + file.read()[-4000:]
            raise Failure(f"{name} stopped (exit status {process.returncode}){detail}")

    def stop_all(self):
        for name, process in reversed(self.started):
            # The leader first, so that it stops what it started its own way.
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                log(f"{name} did not stop within 10 s; killing it")
                process.kill()
                process.wait()
            # Whatever of its group outlived it.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        self.started.clear()


def start_service(processes, program, data_dir):
    """Starts the development service on a free port; returns its address."""
    service = processes.start(
        "the development service",
        [program, "--port", "0", "--data", data_dir, "--quiet"],
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        text=True,
    )
    banner = []
    done = threading.Event()

    # Reads the banner, then keeps the pipe empty so the service never blocks
    # on a full pipe.
    def read():
        for line in service.stdout:
            if not done.is_set():
                banner.append(line)
                if "Facebook sign-in continues as" in line:
                    done.set()
        done.set()

    threading.Thread(target=read, daemon=True).start()
    if not done.wait(SERVICE_START_SECONDS) or service.poll() is not None:
        raise Failure("the development service did not start:\n" + "".join(banner))
    for line in banner:
        marker = "listening on "
        if marker in line:
            address = line.split(marker, 1)[1].strip()
            if address.startswith("http://127.0.0.1:"):
                return address
    raise Failure("the development service named no address:\n" + "".join(banner))


def start_display(processes):
    """Starts a private X server on a free display number; returns ":N"."""
    reader, writer = os.pipe()
    processes.start(
        "Xvfb",
        ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
        pass_fds=(writer,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(writer)
    # Xvfb writes the number it took once it accepts connections.
    with os.fdopen(reader) as numbers:
        number = numbers.readline().strip()
    if not number.isdigit():
        raise Failure("Xvfb did not start")
    return ":" + number


def name_has_owner(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
        Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def start_accessibility_bus(processes, environment):
    """Starts the accessibility bus of this private session. Started here,
    with the display in its environment, rather than by activation from the
    session bus, which was started before the display and would hand the
    registry (which types for us) no display."""
    processes.start(
        "the accessibility bus launcher",
        ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
        env=environment,
        stdout=subprocess.DEVNULL,
    )
    poll("the accessibility bus", 30, lambda: True if name_has_owner("org.a11y.Bus") else None)


# --- Reading the accessible tree ---------------------------------------------


def role_name(node):
    return node.getRoleName() or str(node.getRole())


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, path=()):
    """Yields (node, path) for `node` and everything under it; a path is the
    list of (node, child index) from the root. A node that goes away while it
    is read (the page changed under the walk) is left out."""
    yield node, path
    try:
        count = node.childCount
    except GLib.Error:
        return
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except GLib.Error:
            continue
        if child is not None:
            yield from walk(child, path + ((node, index),))


def describe(node, path):
    """Where a node is, for a person looking for it: its ancestors' roles
    and names, each step with the index of the child taken, its place on the
    screen, its description and the names of what it holds."""

    def called(item):
        return role_name(item) + (f" {item.name!r}" if item.name else "")

    steps = [called(path[0][0])] if path else []
    for step, (_, index) in enumerate(path):
        below = path[step + 1][0] if step + 1 < len(path) else None
        steps.append(f"[{index}] " + (called(below) if below is not None else "this " + role_name(node)))
    lines = ["    path: " + " > ".join(steps)]
    try:
        extents = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        lines.append(f"    at x={extents.x} y={extents.y}, {extents.width}x{extents.height} in the window")
    except NotImplementedError:
        lines.append("    no position (no Component interface)")
    lines.append(f"    description: {node.description!r}")
    inside = [f"{role_name(child)} {child.name!r}" for child, _ in list(walk(node))[1:] if child.name]
    lines.append("    holds: " + (", ".join(inside) if inside else "nothing named"))
    return "\n".join(lines)


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            # What we read must be what the application says now: a cached
            # name or child list would hide the change being waited for.
            application.set_cache_mask(Atspi.Cache.NONE)
            return application
    return None


def showing(application, roles, name=None):
    """The showing nodes with one of `roles` (and `name`, when given); one
    that goes away while it is read is left out."""
    found = []
    for node, path in walk(application):
        try:
            if node.getRole() in roles and (name is None or node.name == name) and is_showing(node):
                found.append((node, path))
        except GLib.Error:
            pass
    return found


def label_of(field):
    """What a screen reader announces for a text field: its name, else the
    label it holds. Qt blanks the name of a password field, and the field's
    own label then is what tells it apart."""
    if field.name:
        return field.name
    for node, _ in list(walk(field))[1:]:
        if node.getRole() == pyatspi.ROLE_LABEL and node.name:
            return node.name
    return ""


def sign_in_screen(application):
    """The two fields and the button of the sign-in screen, or None while
    they are not all showing."""
    fields = {label_of(node): node for node, _ in showing(application, TEXT_ROLES)}
    buttons = showing(application, BUTTON_ROLES, SIGN_IN_BUTTON)
    if IDENTITY_FIELD in fields and PASSWORD_FIELD in fields and buttons:
        return fields[IDENTITY_FIELD], fields[PASSWORD_FIELD], buttons[0][0]
    return None


def focused(application):
    """The showing nodes that say they have the keyboard focus. A screen
    reader that looks for the focus, as one does when it starts or when the
    window comes to the front, announces the first of them."""
    found = []
    for node, _ in walk(application):
        try:
            state = node.getState()
            if state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_SHOWING):
                found.append(node)
        except GLib.Error:
            pass
    return found


def focus_problems(application, what, wanted):
    """Waits for the focus to be on one node alone, one that `wanted` takes;
    the problem when it does not come to be."""

    def settled():
        nodes = focused(application)
        return nodes[0] if len(nodes) == 1 and wanted(nodes[0]) else None

    try:
        node = poll(f"the focus on {what}", FOCUS_SECONDS, settled)
    except Failure:
        found = ", ".join(f"{role_name(node)} {node.name!r}" for node in focused(application))
        return [f"the focus is not on {what} alone; focused: {found or 'nothing'}"]
    log(f"focused: {role_name(node)} {node.name!r} ({what})")
    return []


def activate_window(pid, display):
    """Gives the application's window the X focus, as a desktop's window
    manager does with a window that opens: Qt reports the keyboard focus of
    an active window only."""
    environment = dict(os.environ, DISPLAY=display)
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=environment,
                           capture_output=True, text=True, timeout=30)
    windows = found.stdout.split()
    if not windows:
        raise Failure(f"xdotool finds no window of process {pid}: {found.stderr.strip()}")
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], env=environment, check=True, timeout=30)


def focus_for_typing(field, what):
    """Gives `field` the keyboard focus, for keys typed through the bus.
    Without a window manager the X server sends keys to the window under the
    pointer, so the pointer rests on the field first (it does not click)."""
    extents = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(
        extents.x + extents.width // 2, extents.y + extents.height // 2, pyatspi.MOUSE_ABS)
    if not field.queryComponent().grabFocus():
        raise Failure(f"the {what} field refused the focus")
    poll(f"the focus on the {what} field", 10,
         lambda: True if field.getState().contains(pyatspi.STATE_FOCUSED) else None)


def enter_text(field, text, what):
    """Puts `text` into a field as assistive technology can: through the
    EditableText interface where the toolkit offers it, else by giving the
    field the focus and typing, as a screen reader user does."""
    try:
        editable = field.queryEditableText()
    except NotImplementedError:
        editable = None
    if editable is not None:
        editable.setTextContents(text)
    else:
        log(f"the {what} field offers no EditableText: typing into it")
        focus_for_typing(field, what)
        pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    # The count, not the text: a password field need not reveal what it holds.
    poll(f"{len(text)} characters in the {what} field", 10,
         lambda: True if field.queryText().characterCount == len(text) else None)


def press(button):
    """Runs the button's press action, as a screen reader's "activate" does."""
    action = button.queryAction()
    names = [action.getName(index).lower() for index in range(action.nActions)]
    for wanted in ("press", "click", "activate"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise Failure(f"{button.name!r} offers no press action, only {names}")


# --- What a password field tells the bus ---------------------------------------

TEXT_BOUNDARIES = {
    "character": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}


def revealed(text, secret):
    """The characters of `secret` in `text`: any client of the bus reads what
    a field publishes, so a password field may publish only its mask."""
    return "".join(sorted(set(text) & set(secret)))


def content(answer):
    """The text of a getText*Offset answer, which pyatspi gives as a tuple
    (text, start, end) or as a range."""
    return answer[0] if isinstance(answer, tuple) else answer.content


def same_node(one, other):
    """Whether two references name the same node of the application."""
    try:
        return one == other or (one.path == other.path and one.get_process_id() == other.get_process_id())
    except (AttributeError, GLib.Error):
        return False


class Heard:
    """The events of one kind (text changes, name changes) the application
    sends, with what each carries, from the moment this listens: any client
    of the bus may listen to them, a screen reader does."""

    def __init__(self, kind):
        self.kind = kind
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        try:
            self.heard.append((event.source, event.type, event.any_data))
        except GLib.Error:
            pass

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.hear, self.kind)

    def of(self, node):
        return [(kind, data) for source, kind, data in self.heard if same_node(source, node)]


def password_problems(field, secret, what):
    """What a password field holding `secret` gives away when it is read, or
    gets wrong for a screen reader, which announces "password text" and the
    number of characters typed."""
    problems = []
    if field.getRole() != pyatspi.ROLE_PASSWORD_TEXT:
        problems.append(f"the {what} field's role is {role_name(field)!r}, not password text")
    text = field.queryText()
    if text.characterCount != len(secret):
        problems.append(f"the {what} field counts {text.characterCount} characters, not {len(secret)}")
    published = {"getText(0, -1)": text.getText(0, -1)}
    # Past the end too, where a reader's word search starts when the caret
    # is at the end.
    for offset in range(len(secret) + 1):
        # Qt answers with the first byte of the character's UTF-8: a mask
        # character's is no character of its own.
        code = text.getCharacterAtOffset(offset)
        published[f"getCharacterAtOffset({offset})"] = chr(code) if 0 < code < 0x80 else ""
        for boundary, value in TEXT_BOUNDARIES.items():
            for reading in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                published[f"{reading}({offset}, {boundary})"] = content(getattr(text, reading)(offset, value))
    for reading, value in published.items():
        if revealed(value, secret):
            problems.append(f"{reading} on the {what} field gives {value!r}")
    log(f"{what} field: role {role_name(field)!r}, {text.characterCount} characters, "
        f"getText(0, -1) {text.getText(0, -1)!r}")
    return problems


def event_problems(field, secret, what, changes):
    """What the text-changed events of a password field gave away."""
    return [f"a {kind} event of the {what} field carries {data!r}"
            for kind, data in changes.of(field) if revealed(str(data or ""), secret)]


def set_text_contents(field, text):
    """Replaces a field's text as any client of the bus may ask of it,
    whether or not the field offers EditableText (Qt answers all the same).
    Qt then announces the change with the text that went."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        bus.call_sync(field.app.bus_name, field.path, "org.a11y.atspi.EditableText", "SetTextContents",
                      GLib.Variant("(s)", (text,)), None, Gio.DBusCallFlags.NONE, 5000, None)
    finally:
        bus.close_sync(None)


def prompt_problems(application, changes, alive):
    """Types a secret into the password prompt that "Change password" opens
    on the account settings page, reads it, has a client of the bus empty
    it, and cancels the prompt."""
    press(poll("the \"Account settings\" button", 10,
               lambda: next(iter(showing(application, BUTTON_ROLES, "Account settings")), (None,))[0],
               alive=alive))
    press(poll("the \"Change password\" row", SIGN_IN_SECONDS,
               lambda: next(iter(showing(application, BUTTON_ROLES, "Change password")), (None,))[0],
               interval=0.5, alive=alive))
    field = poll("the password prompt's field", 10,
                 lambda: next(iter(showing(application, {pyatspi.ROLE_PASSWORD_TEXT})), (None,))[0],
                 alive=alive)
    focus_for_typing(field, "password prompt")
    pyatspi.Registry.generateKeyboardEvent(0, PROMPT_SECRET, pyatspi.KEY_STRING)
    poll(f"{len(PROMPT_SECRET)} characters in the password prompt", 10,
         lambda: True if field.queryText().characterCount == len(PROMPT_SECRET) else None, alive=alive)
    problems = password_problems(field, PROMPT_SECRET, "password prompt")
    set_text_contents(field, "")
    poll("the text-changed event of the emptied prompt", 10,
         lambda: True if changes.of(field) else None, alive=alive)
    log(f"password prompt events: {changes.of(field)!r}")
    press(poll("the prompt's \"Cancel\" button", 10,
               lambda: next(iter(showing(application, BUTTON_ROLES, "Cancel")), (None,))[0], alive=alive))
    return problems + event_problems(field, PROMPT_SECRET, "password prompt", changes)


def first_showing(application, roles, pattern):
    """The first showing node of `roles` whose name `pattern` matches."""
    return next((node for node, _ in showing(application, roles) if pattern.match(node.name)), None)


def slider_problems(slider, pattern, what):
    """What a slider gets wrong for a screen reader, which reads its name
    and, where it offers one, its raw number."""
    problems = []
    if not pattern.match(slider.name):
        problems.append(f"the {what} slider is named {slider.name!r}, without where it is in words")
    try:
        number = slider.queryValue().currentValue
        problems.append(f"the {what} slider gives its number ({number}) too, which a reader says beside its name")
    except NotImplementedError:
        pass
    return problems


def player_problems(application, alive):
    """Plays the first track of the page with its play button, and reads
    the player bar's sliders as a screen reader does: each says in its name
    where it is and gives no raw number; the position's name follows
    playback, each change carrying the new name, but not while the slider
    has the keyboard, where a reader would say it every second."""
    names = Heard("object:property-change:accessible-name")
    try:
        play = poll("a track's play button", 10,
                    lambda: first_showing(application, BUTTON_ROLES, re.compile("^Play ")), alive=alive)
        log(f"pressing {play.name!r}")
        press(play)
        clock = poll("the player bar's time", SIGN_IN_SECONDS,
                     lambda: first_showing(application, {pyatspi.ROLE_LABEL}, CLOCK_NAME), alive=alive)
        position = poll("the position slider", 10,
                        lambda: first_showing(application, {pyatspi.ROLE_SLIDER}, re.compile("^Position")),
                        alive=alive)
        volume = poll("the volume slider", 10,
                      lambda: first_showing(application, {pyatspi.ROLE_SLIDER}, re.compile("^Volume")),
                      alive=alive)
        problems = slider_problems(position, POSITION_NAME, "position")
        try:
            poll("a change of the position slider's name", 20,
                 lambda: True if names.of(position) else None, alive=alive)
        except Failure:
            # Without the time in its name, a reader learns nothing of it.
            problems.append(f"the position slider's name {position.name!r} does not follow playback")
        problems += slider_problems(volume, VOLUME_NAME, "volume")
        problems += [f"a name change of the position slider carries {data!r}, not the new name"
                     for _, data in names.of(position) if not isinstance(data, str)]
        focus_for_typing(position, "position slider")
        heard = len(names.of(position))
        for _ in range(2):
            shown = clock.name
            poll("the next second of playback", 10, lambda: True if clock.name != shown else None, alive=alive)
        if names.of(position)[heard:]:
            problems.append(f"the position slider's name changed {len(names.of(position)) - heard} times in "
                            "two seconds of playback while it had the keyboard")
        log(f"player bar: {position.name!r}, {volume.name!r}; the time shows {clock.name!r}")
        return problems
    finally:
        names.stop()


def showing_labels(application):
    return {node.name for node, _ in showing(application, {pyatspi.ROLE_LABEL}) if node.name}


def press_reaction(application, button, labels_before):
    """Whether the sign-in screen answered a press of its button: the button
    turns busy (disabled), the screen goes, or a message shows. None while
    nothing has changed."""
    try:
        state = button.getState()
        if state.contains(pyatspi.STATE_DEFUNCT) or not state.contains(pyatspi.STATE_SHOWING):
            return True
        if not state.contains(pyatspi.STATE_ENABLED) or not state.contains(pyatspi.STATE_SENSITIVE):
            return True
        return True if showing_labels(application) - labels_before else None
    except GLib.Error:
        return True


def press_return(field, what):
    """Presses Return in a field, as a keyboard user ends a form."""
    focus_for_typing(field, what)
    pyatspi.Registry.generateKeyboardEvent(RETURN_KEYSYM, None, pyatspi.KEY_SYM)


def settled_buttons(application, alive):
    """The shell's showing buttons once the page has filled in: two walks a
    second apart that find the same ones, or the last walk after a while."""
    deadline = time.monotonic() + SETTLE_SECONDS
    previous = None
    while True:
        pump_events()
        alive()
        try:
            current = showing(application, BUTTON_ROLES)
            key = [(node.getRole(), node.name, tuple(index for _, index in path)) for node, path in current]
        except GLib.Error:
            # A button went away between the walk and the reading.
            key = None
        if key is not None and (key == previous or time.monotonic() > deadline):
            return current
        if time.monotonic() > deadline:
            raise Failure("the shell's buttons could not be read: they kept going away")
        previous = key
        time.sleep(1)


# --- The check ----------------------------------------------------------------


def show_output(application_log, problems):
    """What the application printed, and the problems found so far, for a
    check that stops early."""
    with open(application_log, errors="replace") as file:
        tail = file.read()[-4000:]
    if tail:
        log("The application's output:\n" + tail)
    if problems:
        log("Also: " + "; ".join(problems))


def check(application_program, service_program, scratch, processes):
    started = time.monotonic()
    service_address = start_service(processes, service_program, os.path.join(scratch, "service"))
    log(f"service: {service_address}")

    environment = dict(os.environ)
    environment["DISPLAY"] = start_display(processes)
    environment.pop("WAYLAND_DISPLAY", None)
    log(f"display: {environment['DISPLAY']}")
    start_accessibility_bus(processes, environment)

    environment.update({
        "QT_QPA_PLATFORM": "xcb",
        # Register with the accessibility bus whether or not a screen reader
        # has said it is there.
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "VORSAI_AUDIO_OUTPUT": "null",
        # Its settings, caches and any token file stay in the scratch folder.
        "XDG_CONFIG_HOME": os.path.join(scratch, "config"),
        "XDG_CACHE_HOME": os.path.join(scratch, "cache"),
    })
    application_log = os.path.join(scratch, "application.log")
    with open(application_log, "w") as output:
        app_process = processes.start(
            "the application",
            [application_program, "--base-url", service_address, "--soundcloud-player-url", service_address],
            env=environment, stdout=output, stderr=subprocess.STDOUT)

    def alive():
        processes.check_running("the application", app_process, application_log)

    problems = []
    try:
        application = poll("the application on the accessibility bus", APPLICATION_START_SECONDS,
                           lambda: find_application(app_process.pid), alive=alive)
        log(f"application on the bus: {application.name!r} (process {app_process.pid})")
        # From the start, so that the application knows it is listened to
        # before any field changes.
        changes = Heard("object:text-changed")
        if "vorsai" not in application.name.lower():
            raise Failure(f"the application calls itself {application.name!r} on the bus")

        identity, password, sign_in = poll(
            "the sign-in screen", APPLICATION_START_SECONDS,
            lambda: sign_in_screen(application), alive=alive)
        activate_window(app_process.pid, environment["DISPLAY"])
        problems.extend(focus_problems(application, "the username field", lambda node: same_node(node, identity)))
        if not password.name:
            log(f"note: the password field has no name of its own; found by its label {PASSWORD_FIELD!r}")
        enter_text(identity, USERNAME, "username")
        enter_text(password, PASSWORD, "password")
        problems.extend(password_problems(password, PASSWORD, "password"))
        # A field that is not secret gives what is typed: the readings above
        # would see the password if the field gave it.
        if identity.queryText().getText(0, -1) != USERNAME:
            problems.append(f"the username field reads {identity.queryText().getText(0, -1)!r}")

        labels_before = showing_labels(application)
        press(sign_in)
        try:
            poll(f"the sign-in screen to answer the press of {SIGN_IN_BUTTON!r}", PRESS_REACTION_SECONDS,
                 lambda: press_reaction(application, sign_in, labels_before), alive=alive)
        except Failure as failure:
            # A screen reader user could not sign in with the button. Go on
            # the keyboard's way, so the shell's buttons are checked as well.
            problems.append(f"{failure}: its Press action did nothing")
            log(f"PROBLEM: {problems[-1]}; signing in with Return in the password field instead")
            press_return(password, "password")
        try:
            poll("the signed-in shell (its \"Home\" and \"Sign out\" buttons)", SIGN_IN_SECONDS,
                 lambda: True if showing(application, BUTTON_ROLES, "Home")
                 and showing(application, BUTTON_ROLES, "Sign out") else None,
                 interval=0.5, alive=alive)
        except Failure:
            log("showing labels: " + ", ".join(repr(name) for name in sorted(showing_labels(application))))
            raise
        log(f"signed in as {USERNAME}; the shell is up ({time.monotonic() - started:.1f} s)")
        buttons = settled_buttons(application, alive)
        # A reader names the page by its title.
        problems.extend(focus_problems(application, "the page shown",
                                       lambda node: node.getRole() == pyatspi.ROLE_PANEL and node.name))
    except (Failure, OutOfTime):
        show_output(application_log, problems)
        raise

    log(f"\nshowing buttons of the signed-in shell ({len(buttons)}), as a screen reader names them:")
    for node, _ in buttons:
        log(f"  {role_name(node)}: {node.name!r}")

    unnamed = [(node, path) for node, path in buttons if not node.name.strip()]
    for node, path in unnamed:
        log(f"\nUNNAMED {role_name(node)}:\n{describe(node, path)}")
    if unnamed:
        problems.append(f"{len(unnamed)} showing button(s) have no name")

    # "Home" and "Sign out" were waited for. The notifications button adds
    # its unread count to its name ("Notifications, 3 unread").
    notifications = [node.name for node, _ in buttons if node.name.startswith("Notifications")]
    if notifications:
        log(f"\nnotifications button: {notifications[0]!r}")
    else:
        problems.append("no button whose name starts with 'Notifications'")

    # The menu bar's titles: whatever role the toolkit gives them, a screen
    # reader must reach each as a control of its own, not only as a text.
    for title in ("File", "Help"):
        found = [node for node, _ in walk(application)
                 if node.name == title and node.getRole() != pyatspi.ROLE_LABEL and is_showing(node)]
        if found:
            log(f"menu bar title {title!r}: role " + ", ".join(role_name(node) for node in found))
        else:
            problems.append(f"no showing control named {title!r} (a menu bar title)")

    # Last, since they leave the shell's first page.
    try:
        problems.extend(player_problems(application, alive))
        problems.extend(prompt_problems(application, changes, alive))
        problems.extend(event_problems(password, PASSWORD, "password", changes))
        changes.stop()
    except (Failure, OutOfTime):
        show_output(application_log, problems)
        raise

    log(f"\ntook {time.monotonic() - started:.1f} s")
    if problems:
        raise Failure("; ".join(problems))


def main():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} APPLICATION DEVSERVICE")
    application_program, service_program = sys.argv[1:]
    for program in (application_program, service_program):
        if not os.access(program, os.X_OK):
            sys.exit(f"FAIL: {program} is not an executable")
    for tool in ("Xvfb", "xdotool", "/usr/libexec/at-spi-bus-launcher"):
        if not shutil.which(tool):
            sys.exit(f"FAIL: {tool} is missing (scripts/install-deps installs it)")

    # Stopped from outside, or out of time: clean up all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))

    def out_of_time(*_):
        raise OutOfTime(f"the check took more than {OVERALL_SECONDS} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(OVERALL_SECONDS)
    processes = Processes()
    scratch = tempfile.mkdtemp(prefix="vorsai-a11y-")
    try:
        check(application_program, service_program, scratch, processes)
    except (Failure, OutOfTime) as failure:
        sys.exit(f"FAIL: {failure}")
    except GLib.Error as error:
        sys.exit(f"FAIL: the accessibility bus: {error.message}")
    finally:
        signal.alarm(0)
        processes.stop_all()
        shutil.rmtree(scratch, ignore_errors=True)
    log("PASS")


if __name__ == "__main__":
    main()
