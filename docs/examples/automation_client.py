#!/usr/bin/env python3
"""A client of the vxbxr automation server, with the Python standard library only.

Starts `vxbxr /Automation`, reads the ready line, shows and hides the main window, fills an attribute usage record,
releases everything and checks that the server ended with exit status 0. Given a library, it also opens it, lists
its classes with their attributes, describes the first attribute of the first class, saves the library and releases
every handle it took.

    python3 docs/examples/automation_client.py build/release/app/vxbxr [library.vxcl]
"""

import json
import subprocess
import sys


class AutomationError(Exception):
    """A failure reply: its code, name and error text."""

    def __init__(self, reply):
        super().__init__(f"{reply['name']} ({reply['hr']}): {reply.get('description')}")
        self.reply = reply


class Server:
    """One server process and the client's side of its JSON lines."""

    def __init__(self, program):
        # Without a display the server runs offscreen by itself; stderr stays the caller's, for its log.
        self.process = subprocess.Popen([program, "/Automation"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, encoding="utf-8")
        self.next_id = 0
        ready = self._read()
        if not ready.get("ready"):
            raise RuntimeError(f"no ready line: {ready}")
        self.application = ready["object"]

    def _read(self):
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("the server ended its output")
        return json.loads(line)

    def _request(self, message):
        self.next_id += 1
        message = {"id": self.next_id, **message}
        self.process.stdin.write(json.dumps(message) + "\n")
        self.process.stdin.flush()
        reply = self._read()
        if reply["id"] != self.next_id:
            raise RuntimeError(f"a reply to another request: {reply}")
        if reply["hr"] < 0:
            raise AutomationError(reply)
        return reply["result"]

    def get(self, handle, member, *args):
        return self._request({"object": handle, "member": member, "invoke": "get", "args": list(args)})

    def put(self, handle, member, *args):
        return self._request({"object": handle, "member": member, "invoke": "put", "args": list(args)})

    def call(self, handle, member, *args):
        return self._request({"object": handle, "member": member, "invoke": "method", "args": list(args)})

    def create(self, progid):
        return self._request({"create": progid})["v"]

    def release(self, handle):
        self._request({"release": handle})

    def wait(self):
        """The exit status once the server has ended by itself."""
        self.process.stdin.close()
        return self.process.wait(timeout=30)


def edit_library(server, app, path):
    """Opens the library, walks its classes and attributes, edits one attribute, saves, and releases every handle."""
    document = server.call(app, "OpenDocument", path)["v"]
    print("Opened:", server.get(document, "FolderName")["v"], server.get(document, "FileName")["v"])
    store = server.get(document, "ClassStore")["v"]
    taken = [store]
    first_attribute = None
    for index in range(1, server.get(store, "ClassCount")["v"] + 1):
        cls = server.get(store, "Class", index)["v"]
        taken.append(cls)
        # Only the class's own attributes: each is listed once, under the class that defines it.
        attributes = [element["v"] for element in server.get(cls, "Attributes", True)["v"]]
        taken.extend(attributes)
        names = [server.get(attribute, "Name")["v"] for attribute in attributes]
        print(f"Class {server.get(cls, 'Name')['v']}:", ", ".join(names) or "(no own attributes)")
        if first_attribute is None and attributes:
            first_attribute = attributes[0]
    if first_attribute is not None:
        server.put(first_attribute, "Description", "Described by the example client")
        server.call(document, "Save")
        print("Saved the description of", server.get(first_attribute, "Name")["v"])
    # An object reached twice has one handle: release each handle once.
    for handle in dict.fromkeys(taken):
        server.release(handle)
    server.release(document)


def main(program, library=None):
    server = Server(program)
    app = server.application

    if library is not None:
        edit_library(server, app, library)

    server.put(app, "Visible", True)
    print("Visible after put true:", server.get(app, "Visible")["v"])
    server.call(app, "BringToFront")
    server.put(app, "Visible", False)
    print("Visible after put false:", server.get(app, "Visible")["v"])

    usage = server.create("VXBXR.AttributeUsage")
    server.put(usage, "Construct", "Class")
    server.put(usage, "Name", "Pressure")
    print("Usage record:", server.get(usage, "Construct")["v"], server.get(usage, "Name")["v"],
          server.get(usage, "In")["v"])

    try:
        server.get(app, "NoSuchMember")
    except AutomationError as error:
        print("A failure reply:", error.reply["name"])

    # The record holds the server: releasing the application first leaves it serving.
    server.release(app)
    print("Still serving after the application's release:", server.get(usage, "Name")["v"])
    server.release(usage)
    status = server.wait()
    print("Exit status:", status)
    return status


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
