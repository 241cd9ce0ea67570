#!/usr/bin/python3
"""A loopback RTSP server for the preview tests: four H.264 colour-bar
streams, /stream1 to /stream4, on loopback addresses.

usage: rtspserver.py PORT WIDTH HEIGHT [FPS [ADDRESS,ADDRESS...]]

ADDRESS defaults to 127.0.0.1; every address given must be a loopback one.
Prints "ready" once it listens, then one line per RTSP SETUP:
"setup <path> <transport header>". Runs until killed or its stdin closes.
"""
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtsp", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtsp, GstRtspServer  # noqa: E402


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    port, width, height = argv[1], int(argv[2]), int(argv[3])
    fps = int(argv[4]) if len(argv) > 4 else 25
    addresses = argv[5].split(",") if len(argv) > 5 else ["127.0.0.1"]
    if any(not a.startswith("127.") for a in addresses):
        sys.stderr.write("loopback addresses only\n")
        return 2
    Gst.init(None)
    mounts = GstRtspServer.RTSPMountPoints()
    # 100 % colour bars over the whole picture; key frames every second and
    # the stream headers with every key frame, so a late client starts fast.
    launch = (
        "( videotestsrc is-live=true pattern=smpte100 "
        f"! video/x-raw,format=I420,width={width},height={height},framerate={fps}/1 "
        f"! x264enc tune=zerolatency speed-preset=ultrafast key-int-max={fps} "
        "! rtph264pay name=pay0 pt=96 config-interval=1 )"
    )
    for n in range(1, 5):
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch(launch)
        factory.set_shared(True)
        mounts.add_factory(f"/stream{n}", factory)

    def on_setup(client, context):
        result, transport = context.request.get_header(GstRtsp.RTSPHeaderField.TRANSPORT, 0)
        print(f"setup {context.uri.abspath} {transport}", flush=True)

    def on_client(_server, client):
        client.connect("setup-request", on_setup)

    # One server per address, all serving the same mounted streams.
    servers = []
    for address in addresses:
        server = GstRtspServer.RTSPServer()
        server.set_address(address)
        server.set_service(port)
        server.set_mount_points(mounts)
        server.connect("client-connected", on_client)
        if server.attach(None) == 0:
            sys.stderr.write(f"cannot listen on {address}:{port}\n")
            return 1
        servers.append(server)
    loop = GLib.MainLoop()
    # The test's end closes stdin: the server ends with it.
    GLib.io_add_watch(sys.stdin, GLib.IO_HUP | GLib.IO_ERR | GLib.IO_IN, lambda *a: loop.quit())
    print("ready", flush=True)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
