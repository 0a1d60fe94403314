#!/usr/bin/env python3
"""The packaged picture lists written from a small picture table."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

LISTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "pictures", "lists")

TABLE = """# comment
4 39 owl
1 1 rose
1 7 tulip
5 41 heart locked
"""


class ListsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def make(self, name, table=TABLE):
        path = os.path.join(self.dir.name, "table.txt")
        with open(path, "w") as f:
            f.write(table)
        out = os.path.join(self.dir.name, name)
        result = subprocess.run([sys.executable, LISTS, path, out], capture_output=True, text=True)
        if result.returncode:
            return None, result.stderr
        with open(out) as f:
            return f.read(), ""

    def test_each_list_in_its_format(self):
        local, _ = self.make("VuskLocalPic.json")
        rows = json.loads(local)
        # The reader skips the first element; every other row is id, type, price, remote.
        self.assertEqual(rows[1:], [[39, 4, 0, 0], [1, 1, 0, 0], [7, 1, 0, 0], [41, 5, 0, 0]])
        history, _ = self.make("HisPic.json")
        self.assertEqual(len(json.loads(history)), 1)
        self.assertEqual(self.make("1.txt")[0], "1;7")
        self.assertEqual(self.make("6.txt")[0], "")
        self.assertEqual(self.make("0.txt")[0], "5,41,1")

    def test_bad_tables_are_refused(self):
        cases = [
            ("an id used twice", "1 1 a\n2 1 b\n", "twice"),
            ("an id of 1000", "1 1000 a\n", "bad type or id"),
            ("a type outside 1 to 6", "7 3 a\n", "bad type or id"),
            ("an order list too long to read", "".join(f"1 {i} p{i}\n" for i in range(100, 170)), "more than"),
        ]
        for label, table, reason in cases:
            with self.subTest(label):
                text, error = self.make("1.txt", table)
                self.assertIsNone(text)
                self.assertIn(reason, error)


if __name__ == "__main__":
    unittest.main()
