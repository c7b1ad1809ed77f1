#!/usr/bin/env python3
"""A boiler controller of your own on the Kalvero unit's bus.

Start the unit with its bus on a socket, then this controller:
    kalvero-cli --realtime --bus tcp:5555
    python3 examples/bus_controller.py tcp:127.0.0.1:5555 --fault-at 40 --clear-at 70

It brings the unit through its start-up exchange, answers its requests with
a few values (boiler 64 degrees C), raises a fault and clears it again, and
prints every write telegram the menus send. docs/bus.md describes the framing.
Standard library only.
"""
import argparse
import socket
import sys
import time

ACKNOWLEDGED, ERROR = 0x06, ord("E")
ANSWER_OBJECT, REQUEST_MASK_OBJECT, STATUS_OBJECT = 16, 24, 28
DATA_REQUEST, IDENTIFICATION, WRITE_MARKER = 231, 240, ord("#")


class Bus:
    """One message per bus transaction, each answered before the next."""

    def __init__(self, address):
        kind, _, where = address.partition(":")
        if kind == "unix":
            self.sock = socket.socket(socket.AF_UNIX)
            self.sock.connect(where)
        elif kind == "tcp":
            host, _, port = where.rpartition(":")
            self.sock = socket.create_connection((host or "127.0.0.1", int(port)))
        else:
            sys.exit("address: tcp:HOST:PORT or unix:PATH")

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
        """Writes an object: 'W', then the bus frame (length, id, data, checksum)."""
        frame = bytes([len(data) + 1, obj]) + bytes(data)
        self.sock.sendall(b"W" + frame + bytes([sum(frame[1:]) & 0xFF]))
        reply = self._receive(1)[0]
        self._fail_on_error(reply)
        return reply == ACKNOWLEDGED  # 0x15: the unit refused the checksum

    def read(self):
        """Reads the unit's next telegram: 'R' 0, answered with length, data, checksum."""
        self.sock.sendall(b"R\x00")
        length = self._receive(1)[0]
        self._fail_on_error(length)
        rest = self._receive(length + 1)
        data = rest[:length]
        return data if (length + sum(data)) & 0xFF == rest[length] else b""


class Boiler:
    """The controller's data: only what this example needs, the rest stays 0."""

    def __init__(self):
        self.config = bytearray(30)
        self.config[23] = 0x01  # heating circuit 1 present, no others
        self.room_setpoint = 21  # whole degrees, circuit 1
        self.fault = False

    def status(self):
        record = bytearray(20)
        record[0] = 0x02 if self.fault else 0  # status word bit 1: fault indication
        record[7] = 2
        return bytes(record)

    def job_data(self, job, part):
        """Answer bytes 2..31 of a job (the places the unit copies them from)."""
        d = bytearray(30)
        if job == 0:
            d[2], d[3], d[5], d[6] = 64 * 2, 60 * 2, 50 * 2, 8 * 2  # boiler, flow, hot water, outside
            d[24], d[25], d[26] = 1, 21 * 2, self.room_setpoint * 2  # circuit: normal phase, room
        elif job == 1:
            d[0:7] = bytes([3, self.room_setpoint, 16, 12, 0, 22, 0x01])  # program, set-points, curve
            d[20:27] = bytes([55, 30, 60, 0x01, 0, 24, 168])  # hot water 55 (30..60), brightness
        elif job == 2:
            d[9], d[10] = 26, 0  # contrast, menu language (German)
            local = int(time.time()) + time.localtime().tm_gmtoff
            d[11:15] = local.to_bytes(4, "little")  # the clock, local seconds since 1970
        elif 3 <= job <= 9:  # one weekday: per program 4 periods (on, off); hours * 8 + tens of minutes
            d[0:24] = bytes([255]) * 24
            for program in range(3):
                d[program * 8], d[program * 8 + 1] = 6 * 8, 22 * 8
        elif job == 10:
            d[0:30] = self.config
        elif job in (22, 23):  # fault lists, two 11-byte entries per part
            d[0] = part
            if job == 22 and part == 0 and self.fault:
                d[1], d[2] = 0x25, 6  # code, source
                d[8:12] = (int(time.time()) + time.localtime().tm_gmtoff).to_bytes(4, "little")
        elif job == 25:  # circuit names: none
            d[0] = 2 if part == 2 else 1
        return d

    def answer(self, telegram):
        """The 32-byte answer object: the telegram's job and sequence, its circuit, the job's data."""
        if telegram[0] == WRITE_MARKER:  # 30-byte telegram: a circuit's name
            name = telegram[5:5 + 2 * telegram[4]].decode("utf-16-le", errors="replace")
            print(f"write telegram: circuit {telegram[2]} name part {telegram[3] - 1}: {name!r}", flush=True)
            return bytes([telegram[1], telegram[2]]) + self.job_data(25, 1)
        job, circuit, kind = telegram[1] >> 3, telegram[2], telegram[3]
        if kind == IDENTIFICATION:
            print(f"identification: reset reason {telegram[6]}", flush=True)
        elif kind != DATA_REQUEST:
            values = " ".join(str(b) for b in telegram[4:9])
            print(f"write telegram: command {kind} job {job} circuit {circuit} parameters {values}", flush=True)
            if kind == 205:  # the room set-point of the circuit
                self.room_setpoint = telegram[4]
        return bytes([telegram[1], circuit]) + self.job_data(job, telegram[4])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("address", help="tcp:HOST:PORT or unix:PATH, as the unit's --bus names it")
    parser.add_argument("--fault-at", type=float, help="raise a fault after this many seconds")
    parser.add_argument("--clear-at", type=float, help="clear it after this many seconds")
    parser.add_argument("--run-for", type=float, help="end after this many seconds")
    args = parser.parse_args()
    bus, boiler = Bus(args.address), Boiler()
    start = time.monotonic()
    next_status, last_status, pending = 0.0, None, None
    while args.run_for is None or time.monotonic() - start < args.run_for:
        now = time.monotonic() - start
        fault = args.fault_at is not None and now >= args.fault_at
        fault = fault and (args.clear_at is None or now < args.clear_at)
        if fault != boiler.fault:
            boiler.fault = fault
            print("fault raised" if fault else "fault cleared", flush=True)
        if pending:  # one bus action per slot: first the answer to the last telegram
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
                pending = boiler.answer(telegram)
                if telegram[3] == IDENTIFICATION:
                    last_status = None  # a unit that starts its link has forgotten the status
        time.sleep(0.03)


if __name__ == "__main__":
    main()
