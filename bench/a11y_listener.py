#!/usr/bin/python3
# Stands in for a screen reader on the AT-SPI bus given as the argument: it
# registers with the registry for every object, window and focus event (so
# the program's bridge sends them) and, as a screen reader does, asks the
# source of each event for its name. Prints "listening" once registered and,
# on SIGTERM, how many events it received.
# Used by with_a11y_bridge.sh --listen. Needs python3-dbus.
import signal
import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib  # noqa: E402  (python3-dbus brings GLib's main loop)

EVENTS = ("object:", "window:", "focus:")


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    counts = {}

    def on_event(*args, **keywords):
        member = keywords.get("member", "?")
        counts[member] = counts.get(member, 0) + 1
        sender, path = keywords.get("sender"), keywords.get("path")
        if not sender or not path:
            return
        # Asynchronous, as a screen reader's event queue: never blocks the loop.
        bus.call_async(sender, path, "org.freedesktop.DBus.Properties", "Get", "ss",
                       ("org.a11y.atspi.Accessible", "Name"), None, lambda *_: None,
                       timeout=30)

    for interface in ("org.a11y.atspi.Event.Object", "org.a11y.atspi.Event.Window",
                      "org.a11y.atspi.Event.Focus"):
        bus.add_signal_receiver(on_event, dbus_interface=interface, sender_keyword="sender",
                                path_keyword="path", member_keyword="member")
    registry = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/registry")
    for event in EVENTS:
        # Event, properties wanted with it, and the application (empty: every one).
        registry.RegisterEvent(event, dbus.Array([], signature="s"), "",
                               dbus_interface="org.a11y.atspi.Registry", signature="sass")

    loop = GLib.MainLoop()

    def stop(*_):
        total = sum(counts.values())
        print("events received: %d %s" % (total, dict(sorted(counts.items()))), flush=True)
        loop.quit()
        return GLib.SOURCE_REMOVE

    # Through GLib: a Python handler would wait for the loop to run Python code.
    GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM, stop)
    print("listening", flush=True)
    loop.run()


if __name__ == "__main__":
    main()
