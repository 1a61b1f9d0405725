# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
"""The program's accessible objects as AT-SPI clients see them."""


def walk(node):
    """Every object from `node` down, parents before their children, in the children's order."""
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)
