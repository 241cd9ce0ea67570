#!/usr/bin/env python3
"""The translation files against the sources, and their merge driver.

lupdate reads every tr() text of src into a copy of each file: a text that is
new or marked unfinished there is shown untranslated (or in the wrong
language) by the console, and so is a finished translation left empty (Qt
then falls back on the source). Every message holds exactly one source and one
translation; scripts/ts-merge, git's merge driver for the files, must never
write anything else.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ARGS = None
FILES = ("english.ts", "chinese.ts")


def malformed(root):
    """Messages that do not hold exactly one source and one translation."""
    found = []
    for ctx in root.findall("context"):
        for m in ctx.findall("message"):
            if len(m.findall("source")) != 1 or len(m.findall("translation")) != 1:
                found.append("%s: %s" % (ctx.findtext("name"), " | ".join(s.text or "" for s in m.findall("source"))))
    return found


def unfinished(root):
    return ["%s: %s" % (ctx.findtext("name"), m.findtext("source"))
            for ctx in root.findall("context")
            for m in ctx.findall("message")
            if m.find("translation") is not None and m.find("translation").get("type") == "unfinished"]


def empty(root):
    """Finished translations that hold no text for a source that has some."""
    found = []
    for ctx in root.findall("context"):
        for m in ctx.findall("message"):
            translation = m.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if (m.findtext("source") or "").strip() and not (translation.text or "").strip():
                found.append("%s: %s" % (ctx.findtext("name"), m.findtext("source")))
    return found


class TranslationFiles(unittest.TestCase):
    def test_every_text_of_the_sources_is_translated(self):
        with tempfile.TemporaryDirectory() as work:
            for name in FILES:
                copy = os.path.join(work, name)
                shutil.copy(os.path.join(ARGS.root, "translations", name), copy)
                run = subprocess.run([ARGS.lupdate, "-no-obsolete", "-silent", os.path.join(ARGS.root, "src"),
                                      "-ts", copy], capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stderr)
                root = ET.parse(copy).getroot()
                self.assertEqual(unfinished(root), [], name)
                self.assertEqual(malformed(root), [], name)
                self.assertEqual(empty(root), [], name)

    def test_every_message_holds_one_source_and_a_translation(self):
        for name in FILES:
            root = ET.parse(os.path.join(ARGS.root, "translations", name)).getroot()
            self.assertEqual(malformed(root), [], name)
            self.assertEqual(empty(root), [], name)


def ts(*contexts):
    """A translation file of (context, [(source, translation) or [pairs of one damaged message]])."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1" language="zh_CN">']
    for name, messages in contexts:
        lines.append("<context><name>%s</name>" % name)
        for message in messages:
            pairs = message if isinstance(message, list) else [message]
            lines.append("<message>" + "".join("<source>%s</source><translation>%s</translation>" % p
                                                for p in pairs) + "</message>")
        lines.append("</context>")
    lines.append("</TS>")
    return "\n".join(lines) + "\n"


DAMAGED = [("SimSun", "宋体"), ("Too large", "字符过大")]


class MergeDriver(unittest.TestCase):
    def merge(self, base, ours, theirs):
        """Runs the driver as git does; returns its status, the file it left and the one it was given."""
        with tempfile.TemporaryDirectory() as work:
            paths = []
            for tag, text in (("O", base), ("A", ours), ("B", theirs)):
                path = os.path.join(work, tag)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                paths.append(path)
            run = subprocess.run([sys.executable, os.path.join(ARGS.root, "scripts", "ts-merge")] + paths,
                                 capture_output=True, text=True)
            with open(paths[1], encoding="utf-8") as f:
                return run.returncode, f.read(), run.stderr

    def messages(self, text):
        root = ET.fromstring(text.split("\n", 2)[2])
        return {(c.findtext("name"), m.findtext("source")): m.findtext("translation")
                for c in root.findall("context") for m in c.findall("message")}, malformed(root)

    def test_neighbouring_additions_of_both_sides_stay_separate_messages(self):
        base = ts(("Dlg", [("Close", "关闭")]))
        ours = ts(("Dlg", [("Close", "关闭"), ("Apply", "应用")]))
        theirs = ts(("Dlg", [("Close", "关闭"), ("Cancel", "取消")]), ("Other", [("Open", "打开")]))
        status, result, err = self.merge(base, ours, theirs)
        self.assertEqual(status, 0, err)
        messages, bad = self.messages(result)
        self.assertEqual(bad, [])
        self.assertEqual(messages, {("Dlg", "Close"): "关闭", ("Dlg", "Apply"): "应用",
                                    ("Dlg", "Cancel"): "取消", ("Other", "Open"): "打开"})

    def test_a_damaged_message_is_never_written(self):
        mended = ts(("Item", [("SimSun", "宋体")]), ("Caption", [("Too large", "字符过大")]))
        damaged = ts(("Item", [DAMAGED]))
        cases = [
            # (what, base, ours, theirs, merged, messages of the result)
            ("theirs mended it", damaged, damaged, mended, True,
             {("Item", "SimSun"): "宋体", ("Caption", "Too large"): "字符过大"}),
            ("ours mended it", damaged, mended, damaged, True,
             {("Item", "SimSun"): "宋体", ("Caption", "Too large"): "字符过大"}),
            ("both keep it", damaged, damaged, damaged, False, None),
            ("theirs brings it", mended, mended, ts(("Item", [DAMAGED + [("Bold", "粗体")]]),
                                                    ("Caption", [("Too large", "字符过大")])), False, None),
        ]
        for what, base, ours, theirs, merged, expected in cases:
            with self.subTest(what):
                status, result, err = self.merge(base, ours, theirs)
                if merged:
                    self.assertEqual(status, 0, err)
                    messages, bad = self.messages(result)
                    self.assertEqual(bad, [])
                    self.assertEqual(messages, expected)
                else:
                    # A conflict for git: ours is left exactly as it was.
                    self.assertEqual(status, 1)
                    self.assertEqual(result, ours)
                    self.assertIn("SimSun", err)


class MergeDriverInAClone(unittest.TestCase):
    """A clone knows the driver only once the scripts have registered it."""

    def git(self, repo, *args):
        env = dict(os.environ, GIT_CONFIG_NOSYSTEM="1", GIT_CONFIG_GLOBAL=os.devnull,
                   GIT_AUTHOR_NAME="t", GIT_AUTHOR_EMAIL="t@localhost",
                   GIT_COMMITTER_NAME="t", GIT_COMMITTER_EMAIL="t@localhost")
        return subprocess.run(["git", "-C", repo] + list(args), capture_output=True, text=True, env=env)

    def commit_file(self, repo, text, message):
        with open(os.path.join(repo, "translations", "chinese.ts"), "w", encoding="utf-8") as f:
            f.write(text)
        self.assertEqual(self.git(repo, "commit", "-qam", message).returncode, 0)

    def test_branches_adding_neighbouring_texts_merge_into_separate_messages(self):
        with tempfile.TemporaryDirectory() as work:
            repo = os.path.join(work, "clone")
            os.makedirs(os.path.join(repo, "scripts"))
            os.makedirs(os.path.join(repo, "translations"))
            shutil.copy(os.path.join(ARGS.root, ".gitattributes"), repo)
            for name in ("deps.sh", "ts-merge"):
                shutil.copy(os.path.join(ARGS.root, "scripts", name), os.path.join(repo, "scripts"))
            self.assertEqual(self.git(repo, "init", "-q", "-b", "main").returncode, 0)
            with open(os.path.join(repo, "translations", "chinese.ts"), "w", encoding="utf-8") as f:
                f.write(ts(("Dlg", [("Close", "关闭")])))
            self.git(repo, "add", ".")
            self.assertEqual(self.git(repo, "commit", "-qm", "base").returncode, 0)
            self.git(repo, "checkout", "-qb", "other")
            self.commit_file(repo, ts(("Dlg", [("Close", "关闭"), ("Cancel", "取消")])), "theirs")
            self.git(repo, "checkout", "-q", "main")
            self.commit_file(repo, ts(("Dlg", [("Close", "关闭"), ("Apply", "应用")])), "ours")

            # What scripts/run and scripts/test do before they build.
            register = subprocess.run(["bash", "-c", '. scripts/deps.sh && register_merge_drivers "$PWD"'],
                                      cwd=repo, capture_output=True, text=True,
                                      env=dict(os.environ, GIT_CONFIG_NOSYSTEM="1", GIT_CONFIG_GLOBAL=os.devnull))
            self.assertEqual(register.returncode, 0, register.stderr)

            merge = self.git(repo, "merge", "-q", "--no-edit", "other")
            self.assertEqual(merge.returncode, 0, merge.stdout + merge.stderr)
            root = ET.parse(os.path.join(repo, "translations", "chinese.ts")).getroot()
            self.assertEqual(malformed(root), [])
            self.assertEqual({(c.findtext("name"), m.findtext("source")): m.findtext("translation")
                              for c in root.findall("context") for m in c.findall("message")},
                             {("Dlg", "Close"): "关闭", ("Dlg", "Apply"): "应用", ("Dlg", "Cancel"): "取消"})


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", default="lupdate")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
