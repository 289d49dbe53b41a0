// The Morvik daemon's reporter inside GNOME Shell: tells the daemon which
// window has the focus and which windows are open, over the session bus.
// The daemon takes these reports only from GNOME Shell's own connection.
// Both forms of the extension (GNOME Shell 43-44 and 45 on) are made from
// this file; it expects Gio and GLib in scope.
const kBusName = 'com.vexo.MorvikDaemon';
const kPath = '/com/vexo/MorvikDaemon';
const kInterface = 'com.vexo.MorvikDaemon.Focus';

// A title goes on one line of the window report.
function oneLine(text) {
    return String(text || '').replace(/[\t\r\n]/g, ' ');
}

// The names a rule may hold for a window, most specific first: under
// Wayland its app id (GTK's application id, a sandbox's), then its class.
function namesOf(win) {
    if (!win)
        return [];
    const names = [];
    for (const name of [win.get_gtk_application_id(), win.get_sandboxed_app_id(), win.get_wm_class(),
        win.get_wm_class_instance()]) {
        const text = oneLine(name);
        if (text && !names.includes(text))
            names.push(text);
    }
    return names;
}

class MorvikFocusReporter {
    enable() {
        this._windows = new Map();
        this._listPending = 0;
        this._display = global.display;
        this._focusId = this._display.connect('notify::focus-window', () => this._reportFocus());
        this._createdId = this._display.connect('window-created', (display, win) => this._follow(win));
        for (const actor of global.get_window_actors())
            this._follow(actor.meta_window);
        // The daemon may start after the shell, or again: it hears the
        // whole state whenever it appears on the bus.
        this._watchId = Gio.bus_watch_name(Gio.BusType.SESSION, kBusName, Gio.BusNameWatcherFlags.NONE,
            () => this._reportAll(), null);
    }

    disable() {
        Gio.bus_unwatch_name(this._watchId);
        this._display.disconnect(this._focusId);
        this._display.disconnect(this._createdId);
        for (const [win, ids] of this._windows) {
            for (const id of ids)
                win.disconnect(id);
        }
        this._windows.clear();
        if (this._listPending)
            GLib.source_remove(this._listPending);
        this._listPending = 0;
        this._display = null;
    }

    _follow(win) {
        if (!win || this._windows.has(win))
            return;
        const changed = () => this._reportWindowsSoon();
        this._windows.set(win, [
            win.connect('notify::title', changed),
            win.connect('notify::wm-class', changed),
            win.connect('notify::gtk-application-id', changed),
            win.connect('unmanaged', () => {
                const ids = this._windows.get(win) || [];
                this._windows.delete(win);
                for (const id of ids)
                    win.disconnect(id);
                this._reportWindowsSoon();
            }),
        ]);
        this._reportWindowsSoon();
    }

    _call(method, text) {
        Gio.DBus.session.call(kBusName, kPath, kInterface, method, new GLib.Variant('(s)', [text]), null,
            Gio.DBusCallFlags.NO_AUTO_START, -1, null, (connection, result) => {
                try {
                    connection.call_finish(result);
                } catch (e) {
                    // No daemon runs: it hears everything when it comes.
                }
            });
    }

    _reportFocus() {
        this._call('FocusChanged', namesOf(this._display.focus_window).join('\t'));
    }

    // Many changes come together (a window maps, gets its title and its
    // class): one report once they are in.
    _reportWindowsSoon() {
        if (this._listPending)
            return;
        this._listPending = GLib.idle_add(GLib.PRIORITY_DEFAULT_IDLE, () => {
            this._listPending = 0;
            this._reportWindows();
            return GLib.SOURCE_REMOVE;
        });
    }

    _reportWindows() {
        const lines = [];
        for (const win of this._windows.keys()) {
            if (win.is_skip_taskbar())
                continue;
            const names = namesOf(win);
            if (names.length > 0)
                lines.push(`${names[0]}\t${oneLine(win.get_title())}`);
        }
        this._call('WindowsChanged', lines.join('\n'));
    }

    _reportAll() {
        this._reportWindows();
        this._reportFocus();
    }
}
