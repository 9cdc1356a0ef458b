"""The built library is a 32-bit DLL with the four exports at their ordinals, and needs only Windows' own libraries."""
import re
import subprocess
import sys
from pathlib import Path

WINDOWS = {"advapi32", "comctl32", "gdi32", "gdiplus", "imm32", "iphlpapi", "kernel32", "msimg32", "msvcrt", "ole32",
           "oleaut32", "psapi", "shell32", "shlwapi", "user32", "version", "wininet", "ws2_32"}
EXPORTS = {1: "CreateInterface", 2: "CreateVistrelUIPage", 3: "DoTidexTask", 4: "GetTidexInfo"}

library = Path(sys.argv[1]) / "suite/Tidex/ZelkTidex.dll"
dump = subprocess.run(["i686-w64-mingw32-objdump", "-p", library], check=True, capture_output=True, text=True).stdout

assert "file format pei-i386" in dump
imports = {name.lower() for name in re.findall(r"DLL Name: (\w+)", dump)}
assert "kernel32" in imports and imports <= WINDOWS, imports - WINDOWS

base = int(re.search(r"Ordinal Base\s+(\d+)", dump)[1])
names = dump.partition("[Ordinal/Name Pointer] Table")[2].partition("\n\n")[0]
exports = {base + int(index): name for index, name in re.findall(r"\[ *(\d+)\] (\S+)", names)}
assert exports == EXPORTS, exports
