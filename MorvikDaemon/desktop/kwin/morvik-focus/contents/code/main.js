// The Morvik daemon's reporter inside KWin (Plasma 5.27 and 6): tells the
// daemon which window has the focus and which windows are open, over the
// session bus. The daemon loads this script itself when it finds KWin, and
// takes the reports only from KWin's own connection.
const kBusName = "com.vexo.MorvikDaemon";
const kPath = "/com/vexo/MorvikDaemon";
const kInterface = "com.vexo.MorvikDaemon.Focus";

// Plasma 6 calls them windows, Plasma 5 clients.
const plasma6 = typeof workspace.windowList === "function";

function oneLine(text) {
    return String(text || "").replace(/[\t\r\n]/g, " ");
}

// The names a rule may hold for a window, most specific first: the app id
// (its desktop file's name), then its class and instance name.
function namesOf(win) {
    if (!win)
        return [];
    const names = [];
    for (const name of [win.desktopFileName, win.resourceClass, win.resourceName]) {
        const text = oneLine(name);
        if (text && names.indexOf(text) < 0)
            names.push(text);
    }
    return names;
}

function allWindows() {
    return plasma6 ? workspace.windowList() : workspace.clientList();
}

function activeWindow() {
    return plasma6 ? workspace.activeWindow : workspace.activeClient;
}

function reportFocus(win) {
    callDBus(kBusName, kPath, kInterface, "FocusChanged", namesOf(win).join("\t"));
}

function reportWindows() {
    const lines = [];
    for (const win of allWindows()) {
        if (!win.normalWindow || win.skipTaskbar)
            continue;
        const names = namesOf(win);
        if (names.length > 0)
            lines.push(names[0] + "\t" + oneLine(win.caption));
    }
    callDBus(kBusName, kPath, kInterface, "WindowsChanged", lines.join("\n"));
}

function follow(win) {
    if (win && win.captionChanged)
        win.captionChanged.connect(reportWindows);
}

for (const win of allWindows())
    follow(win);

if (plasma6) {
    workspace.windowActivated.connect(reportFocus);
    workspace.windowAdded.connect(function (win) { follow(win); reportWindows(); });
    workspace.windowRemoved.connect(reportWindows);
} else {
    workspace.clientActivated.connect(reportFocus);
    workspace.clientAdded.connect(function (win) { follow(win); reportWindows(); });
    workspace.clientRemoved.connect(reportWindows);
}

// The daemon loads the script at its start: it hears the state as it is.
reportWindows();
reportFocus(activeWindow());
