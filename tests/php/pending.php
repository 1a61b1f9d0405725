<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// The lessons still waiting for their fix of a check: lesson => the checks ("order",
// "twice", "terms") that only report on it for now. Take a lesson's check off when the lesson
// passes it; the list is meant to end empty.

declare(strict_types=1);

return [
];
