#!/usr/bin/python3
"""A test station written with Debian's python3-serial: runs the hardware
quality check through every command, then reads the whole display memory.

Usage: pyserial_quality_check.py PORT MEMORY_FILE

Writes the 4800 bytes of display memory to MEMORY_FILE and prints, one per
line, "contrast N", the measured character times and "display read"; then
keeps the check alive until the unit goes away, so that the unit's last
picture is the one read.
"""
import statistics
import sys
import time

import serial

DONE = b"\x00"
DISPLAY_BYTES = 4800
DISPLAY_CHUNK = 60
CHARACTER_S = 11 / 4800  # start, 8 data, parity and stop bit at 4800 baud


class Station:
    def __init__(self, path):
        # A pseudo-terminal refuses even parity and carries no parity bit;
        # a real device runs 8E1.
        parity = serial.PARITY_NONE if path.startswith("/dev/pts/") else serial.PARITY_EVEN
        self.port = serial.Serial(path, 4800, bytesize=8, parity=parity, stopbits=1, timeout=2)
        self.answer_gaps = []  # seconds between the bytes of long answers
        self.write_rounds = []  # seconds a character, request and acknowledge of long writes

    def request(self, data, answer_length):
        """Sends a request and waits for its whole answer: the unit takes no
        command while it is still answering."""
        self.port.write(bytes(data))
        sent = time.perf_counter()
        answer, times = bytearray(), []
        while len(answer) < answer_length:
            byte = self.port.read(1)
            if not byte:
                sys.exit(f"no answer to {bytes(data[:4]).hex()}: {len(answer)} of {answer_length} bytes")
            times.append(time.perf_counter())
            answer += byte
        if answer_length >= DISPLAY_CHUNK:
            self.answer_gaps.append((times[-1] - times[0]) / (answer_length - 1))
        if len(data) > DISPLAY_CHUNK:
            self.write_rounds.append((times[-1] - sent) / (len(data) + answer_length))
        return bytes(answer)

    def expect(self, data, answer):
        got = self.request(data, len(answer))
        if got != bytes(answer):
            sys.exit(f"request {bytes(data[:4]).hex()}: answered {got.hex()} instead of {bytes(answer).hex()}")

    def start(self):
        """Knocks with 0x05 until the unit, in its first 3 s, is ready."""
        deadline = time.monotonic() + 15
        self.port.timeout = 0.1
        while time.monotonic() < deadline:
            self.port.write(b"\x05")
            if self.port.read(1) == DONE:
                time.sleep(0.2)  # answers to knocks still on their way
                self.port.reset_input_buffer()
                self.port.timeout = 2
                self.expect([0x05], DONE)
                return
        sys.exit("the unit did not start the check")

    def write_display(self, address, data):
        self.expect([0x31, address >> 8, address & 0xFF, len(data), *data], DONE)

    def read_display(self, address, count):
        return self.request([0x32, address >> 8, address & 0xFF, count], count)

    def write_item(self, address, data):
        self.expect([0xF4, address >> 8, address & 0xFF, len(data), *data], DONE)

    def read_item(self, address, count):
        return self.request([0xF7, address >> 8, address & 0xFF, count], count)

    def special(self, number):
        self.expect([0x3E, number], DONE)


def every_command(station):
    station.start()
    station.expect([0x05], DONE)  # test start
    station.special(19)  # checker pattern
    pattern = bytes((i * 37) & 0xFF for i in range(DISPLAY_CHUNK))
    station.write_display(30, pattern)
    if station.read_display(30, DISPLAY_CHUNK) != pattern:
        sys.exit("the display bytes written did not read back")
    station.write_item(0x850, b"1234567")
    if station.read_item(0x850, 7) != b"1234567":
        sys.exit("item 0x850 did not read back")
    station.special(32)
    if station.read_item(0x8F0, 2) != b"\x34\x12":
        sys.exit("the check word is not the marker 0x1234")
    station.special(49)  # beep
    station.expect([0x04], DONE)  # test stop: the unit restarts


def whole_display(station):
    station.start()
    station.special(20)  # the inverse checker, and a pattern of rows and columns of its own
    for address in range(0, DISPLAY_BYTES, 16 * 30):
        station.write_display(address, bytes((address + i * 11) & 0xFF for i in range(DISPLAY_CHUNK)))
    contrast = station.read_item(0x854, 1)
    station.write_item(0x854, contrast)  # the stored contrast, applied again
    memory = b"".join(station.read_display(a, DISPLAY_CHUNK) for a in range(0, DISPLAY_BYTES, DISPLAY_CHUNK))
    return contrast[0], memory


def report(what, seconds):
    """Median and mean against the character time of 4800 baud 8E1; the
    median leaves out the stalls of a busy host."""
    median, mean = statistics.median(seconds), statistics.mean(seconds)
    print(f"{what}: median {median * 1e3:.4f} ms ({(median / CHARACTER_S - 1) * 100:+.2f} %), "
          f"mean {mean * 1e3:.4f} ms ({(mean / CHARACTER_S - 1) * 100:+.2f} %) over {len(seconds)}, "
          f"against {CHARACTER_S * 1e3:.4f} ms")


def main():
    path, memory_file = sys.argv[1], sys.argv[2]
    station = Station(path)
    every_command(station)
    contrast, memory = whole_display(station)
    with open(memory_file, "wb") as out:
        out.write(memory)
    print(f"contrast {contrast}")
    report("answer character (60-byte reads)", station.answer_gaps)
    report("write character (60-byte writes, request and acknowledge, with the unit's work)", station.write_rounds)
    print("display read", flush=True)
    try:
        while station.request([0x05], 1) == DONE:
            time.sleep(0.3)
    except (serial.SerialException, OSError):
        pass  # the unit has gone
    except SystemExit:
        pass  # no answer any more: the unit has gone


if __name__ == "__main__":
    main()
