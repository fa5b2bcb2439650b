#!/usr/bin/python3
"""Reads the startup notification messages that reach the root window, as a desktop's launch feedback reads them.

A message comes in client messages of 20 bytes each, on the root window with PropertyChangeMask: the first of type
_NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO, up to and with a zero byte. Prints "ready" once it listens, then
each whole message on a line of its own (Python's repr of its bytes, so that a stray byte shows), and runs until it
is killed.
"""
import sys

from Xlib import X, display

d = display.Display()
root = d.screen().root
root.change_attributes(event_mask=X.PropertyChangeMask)
BEGIN = d.intern_atom("_NET_STARTUP_INFO_BEGIN")
MORE = d.intern_atom("_NET_STARTUP_INFO")
d.sync()
print("ready", flush=True)

messages = {}  # the window that sends a message -> its bytes so far
while True:
    e = d.next_event()
    if e.type != X.ClientMessage or e.client_type not in (BEGIN, MORE):
        continue
    fmt, data = e.data
    if fmt != 8:
        print("a startup notification piece of format %d" % fmt, flush=True)
        continue
    window = e.window.id
    if e.client_type == BEGIN:
        messages[window] = b""
    elif window not in messages:
        print("a piece without its beginning", flush=True)
        continue
    messages[window] += bytes(data)
    if b"\0" in messages[window]:
        whole, _, _ = messages.pop(window).partition(b"\0")
        print(repr(whole), flush=True)
        sys.stdout.flush()
