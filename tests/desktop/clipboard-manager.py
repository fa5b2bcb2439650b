#!/usr/bin/python3
"""A clipboard manager as freedesktop.org's clipboard manager protocol has it, and no more, for the clipboard test.

It owns the CLIPBOARD_MANAGER selection. When a program that owns the clipboard ends, it asks the manager to
SAVE_TARGETS: the manager then fetches every target of the clipboard from that program, answers, and owns the
clipboard itself, serving what it saved to whoever asks. Desktops' own managers do the same. It prints "ready" once
it owns CLIPBOARD_MANAGER and "saved TARGET ..." after each save, and runs until it is killed.
"""
import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event

d = display.Display()
root = d.screen().root
window = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)


def atom(name):
    return d.intern_atom(name)


CLIPBOARD = atom("CLIPBOARD")
MANAGER = atom("CLIPBOARD_MANAGER")
SAVE_TARGETS = atom("SAVE_TARGETS")
TARGETS = atom("TARGETS")
MULTIPLE = atom("MULTIPLE")
TIMESTAMP = atom("TIMESTAMP")
INCR = atom("INCR")
DATA = atom("ZUZOROV_TEST_CLIPBOARD_DATA")

saved = {}  # target -> (type, format, value)
pending = []  # requests that came while the manager was fetching


def fetch(target):
    """The clipboard converted to target, as (type, format, value); None where the owner cannot."""
    window.convert_selection(CLIPBOARD, target, DATA, X.CurrentTime)
    d.flush()
    while True:
        e = d.next_event()
        if e.type != X.SelectionNotify:
            pending.append(e)
            continue
        if e.property == X.NONE:
            return None
        prop = window.get_full_property(DATA, X.AnyPropertyType, sizehint=1 << 20)
        window.delete_property(DATA)
        d.flush()
        # The program's texts are small: a transfer in pieces (INCR) is not taken.
        if prop is None or prop.property_type == INCR:
            return None
        return prop.property_type, prop.format, prop.value


def answer(request, prop):
    notify = event.SelectionNotify(time=request.time, requestor=request.requestor, selection=request.selection,
                                   target=request.target, property=prop)
    request.requestor.send_event(notify, event_mask=0, propagate=False)
    d.flush()


def serve(request):
    prop = request.property if request.property != X.NONE else request.target
    if request.selection == MANAGER:
        if request.target == TARGETS:
            request.requestor.change_property(prop, Xatom.ATOM, 32, [TARGETS, SAVE_TARGETS])
            answer(request, prop)
            return
        if request.target != SAVE_TARGETS:
            answer(request, X.NONE)
            return
        saved.clear()
        targets = fetch(TARGETS)
        for target in (targets[2] if targets else []):
            if target in (TARGETS, MULTIPLE, TIMESTAMP, SAVE_TARGETS):
                continue
            value = fetch(target)
            if value is not None:
                saved[target] = value
        # The ending program waits for this answer before it goes; then the clipboard is the manager's.
        answer(request, prop)
        window.set_selection_owner(CLIPBOARD, X.CurrentTime)
        d.flush()
        print("saved " + " ".join(sorted(d.get_atom_name(t) for t in saved)), flush=True)
        return
    if request.selection == CLIPBOARD and request.target == TARGETS:
        request.requestor.change_property(prop, Xatom.ATOM, 32, [TARGETS] + list(saved))
        answer(request, prop)
    elif request.selection == CLIPBOARD and request.target in saved:
        kind, fmt, value = saved[request.target]
        request.requestor.change_property(prop, kind, fmt, value)
        answer(request, prop)
    else:
        answer(request, X.NONE)


window.set_selection_owner(MANAGER, X.CurrentTime)
d.flush()
if d.get_selection_owner(MANAGER) != window:
    sys.exit("could not own CLIPBOARD_MANAGER")
print("ready", flush=True)
while True:
    e = pending.pop(0) if pending else d.next_event()
    if e.type == X.SelectionRequest:
        serve(e)
    elif e.type == X.SelectionClear and e.atom == CLIPBOARD:
        saved.clear()  # another program copied: it serves its own copy
