#!/usr/bin/env python3
"""A boiler controller of your own on the Kalvero unit's bus.

Start the unit with its bus on a socket, then this controller:
    kalvero-cli --realtime --bus tcp:5555
    python3 examples/bus_controller.py tcp:127.0.0.1:5555 --fault-at 40 --clear-at 70

It brings the unit through its start-up exchange, answers every job with
plausible plant values (boiler 64 degrees C, outside 8, hot water 50, room
21), raises a fault and clears it again, and prints every write telegram
the menus send. While it runs it also takes lines on standard input:
"fault on", "fault off". With --hex it prints every message in hex.

docs/bus.md describes every byte used here; the byte numbers below are the
page's: byte k of an object is the k-th data byte of its write, counting
from 0. Standard library only.
"""
import argparse
import os
import select
import socket
import sys
import time

ACKNOWLEDGED, ERROR = 0x06, ord("E")
ANSWER_OBJECT, REQUEST_MASK_OBJECT, STATUS_OBJECT = 16, 24, 28
DATA_REQUEST, IDENTIFICATION, NAME_TELEGRAM = 231, 240, ord("#")
ROOM_SETPOINT = 205  # the command of a write telegram that sets the room set-point


def half_degrees(celsius):
    return round(celsius * 2) & 0xFF  # measured temperatures: half degrees, signed where they can be negative


def local_seconds():
    """The clock as the unit counts it: local time, seconds since 1970."""
    return int(time.time()) + time.localtime().tm_gmtoff


class Bus:
    """One message per bus transaction, each answered before the next."""

    def __init__(self, address, show_hex):
        kind, _, where = address.partition(":")
        if kind == "unix":
            self.sock = socket.socket(socket.AF_UNIX)
            self.sock.connect(where)
        elif kind == "tcp":
            host, _, port = where.rpartition(":")
            self.sock = socket.create_connection((host or "127.0.0.1", int(port)))
        else:
            sys.exit("address: tcp:HOST:PORT or unix:PATH")
        self.show_hex = show_hex

    def _show(self, direction, data):
        if self.show_hex:
            print(direction, data.hex(" "), flush=True)

    def _receive(self, count):
        data = b""
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                sys.exit("the unit closed the bus")
            data += chunk
        return data

    def _fail_on_error(self, first):
        # The unit explains why it drops us before it closes the connection.
        if first == ERROR:
            text = self._receive(self._receive(1)[0]).decode(errors="replace")
            sys.exit("the unit dropped the controller: " + text)

    def write(self, obj, data):
        """Writes an object: 'W', then the bus frame (L, id, data, checksum of id and data)."""
        frame = bytes([len(data) + 1, obj]) + bytes(data)
        message = b"W" + frame + bytes([sum(frame[1:]) & 0xFF])
        self._show(">", message)
        self.sock.sendall(message)
        reply = self._receive(1)
        self._fail_on_error(reply[0])
        self._show("<", reply)
        return reply[0] == ACKNOWLEDGED  # 0x15: the unit refused the checksum

    def read(self):
        """Reads the unit's next telegram: 'R' 0, answered with N, N data bytes, checksum."""
        self._show(">", b"R\x00")
        self.sock.sendall(b"R\x00")
        length = self._receive(1)[0]
        self._fail_on_error(length)
        rest = self._receive(length + 1)
        self._show("<", bytes([length]) + rest)
        data = rest[:length]
        return data if (length + sum(data)) & 0xFF == rest[length] else b""


class Boiler:
    """The controller's data, written straight into the answers' bytes."""

    def __init__(self):
        self.room_setpoint = 21  # whole degrees, circuit 1
        self.fault = False
        self.fault_time = 0

    def status(self):
        """The status record (object 28, 20 bytes)."""
        record = bytearray(20)
        if self.fault:
            record[0] |= 1 << 1  # status word bit 1: fault indication
        return bytes(record)

    def answer(self, telegram):
        """The answer object (object 16, 32 bytes) to a request or write telegram."""
        a = bytearray(32)
        if telegram[0] == NAME_TELEGRAM:  # a circuit's new name, answered with job 25
            a[0], a[1] = telegram[1], telegram[2]
            a[2] = 1
            return bytes(a)
        a[0], a[1] = telegram[1], telegram[2]  # job and sequence, circuit: as requested
        job, part = telegram[1] >> 3, telegram[4]
        if job == 0:  # boiler and plant values
            a[2] = 0x01  # burner stage 1 on (the flame beside the basic display)
            a[4] = half_degrees(64)  # boiler temperature (the basic display's title)
            a[5] = half_degrees(60)  # common flow temperature
            a[7] = half_degrees(50)  # hot water temperature
            a[8] = a[9] = half_degrees(8)  # outdoor temperature, damped
            a[10] = a[11] = 62  # boiler set-point, demand (whole degrees)
            a[26] = 1  # the circuit runs at its normal set-point now
            a[27] = half_degrees(20.5)  # room temperature
            a[28] = half_degrees(self.room_setpoint)  # room set-point now
        elif job == 1:  # the circuit's settings, hot water, brightness
            a[2] = 3  # operating program: heating and hot water
            a[3], a[4], a[7] = self.room_setpoint, 16, 23  # room set-point, reduced, party
            a[5], a[6] = 12, 0  # heating curve slope 1.2, level 0 K
            a[8] = 0x01  # heating enabled
            a[22], a[23], a[24], a[25] = 55, 30, 60, 0x01  # hot water 55 (30..60), adjustable
            a[27], a[28] = 24, 168  # brightness: screen saver, operation
        elif job == 2:  # display and clock
            a[2], a[3] = 62, 45  # flow and return set-points of the circuit
            a[11], a[12] = 26, 0  # contrast 26, language 0 (German)
            a[13:17] = local_seconds().to_bytes(4, "little")  # the clock
        elif 3 <= job <= 9:  # one weekday: 3 programs x 4 periods x (on, off), hours * 8 + tens of minutes
            a[2:26] = bytes([255]) * 24
            for program in range(3):
                a[2 + program * 8], a[3 + program * 8] = 6 * 8, 22 * 8  # 6:00 to 22:00
        elif job == 10:  # configuration
            a[6] = 0x01  # hot water present
            a[22] = 1  # default circuit
            a[25] = 0x01  # heating circuit 1 present, no circuit 2, no options
            a[27] = 0x01  # outdoor sensor present
        elif job == 15:
            a[26] = 0x01  # faults can be acknowledged at the unit
        elif job in (22, 23):  # fault lists: part 0..4, two 11-byte records per part
            a[2] = part
            if job == 22 and part == 0 and self.fault:
                a[3], a[4], a[8] = 0x25, 6, 1  # fault code, source, category
                a[10:14] = self.fault_time.to_bytes(4, "little")  # when it came
        elif job == 25:  # circuit names: none
            a[2] = part
        return bytes(a)

    def take(self, telegram):
        """What a telegram tells the controller; returns its answer."""
        if telegram[0] != NAME_TELEGRAM:
            job, circuit, kind = telegram[1] >> 3, telegram[2], telegram[3]
            if kind == IDENTIFICATION:
                print(f"identification: reset reason {telegram[6]}", flush=True)
            elif kind != DATA_REQUEST:
                values = " ".join(str(b) for b in telegram[4:9])
                print(f"write telegram: command {kind} job {job} circuit {circuit} parameters {values}", flush=True)
                if kind == ROOM_SETPOINT:
                    self.room_setpoint = telegram[4]
        return self.answer(telegram)

    def set_fault(self, on):
        if on != self.fault:
            self.fault, self.fault_time = on, local_seconds()
            print("fault raised" if on else "fault cleared", flush=True)


def commands_from(stream):
    """Lines waiting on standard input, without blocking."""
    lines = []
    while stream is not None and select.select([stream], [], [], 0)[0]:
        line = stream.readline()
        if not line:
            return lines, None
        lines.append(line.strip())
    return lines, stream


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("address", help="tcp:HOST:PORT or unix:PATH, as the unit's --bus names it")
    parser.add_argument("--fault-at", type=float, help="raise a fault after this many seconds")
    parser.add_argument("--clear-at", type=float, help="clear it after this many seconds")
    parser.add_argument("--run-for", type=float, help="end after this many seconds")
    parser.add_argument("--hex", action="store_true", help="print every message in hex")
    args = parser.parse_args()
    bus, boiler = Bus(args.address, args.hex), Boiler()
    stdin = sys.stdin if not os.isatty(sys.stdin.fileno()) else None
    start = time.monotonic()
    next_status, last_status, pending = 0.0, None, None
    while args.run_for is None or time.monotonic() - start < args.run_for:
        now = time.monotonic() - start
        if args.fault_at is not None and now >= args.fault_at and (args.clear_at is None or now < args.clear_at):
            boiler.set_fault(True)
        elif args.clear_at is not None and now >= args.clear_at:
            boiler.set_fault(False)
        lines, stdin = commands_from(stdin)
        for line in lines:
            if line in ("fault on", "fault off"):
                boiler.set_fault(line == "fault on")
        if pending:  # one bus action per turn: first the answer to the last telegram
            bus.write(ANSWER_OBJECT, pending)
            pending = None
        elif now >= next_status:  # every second a frame: the status when it changed, else an empty mask
            next_status = now + 1.0
            status = boiler.status()
            if status != last_status:
                bus.write(STATUS_OBJECT, status)
                last_status = status
            else:
                bus.write(REQUEST_MASK_OBJECT, b"\x00\x00")
        else:
            telegram = bus.read()
            if len(telegram) >= 9:
                pending = boiler.take(telegram)
                if telegram[3] == IDENTIFICATION:
                    last_status = None  # a unit that starts its link has forgotten the status
        time.sleep(0.03)


if __name__ == "__main__":
    main()
