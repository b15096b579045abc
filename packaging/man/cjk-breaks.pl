#!/usr/bin/perl
# Prepares scdoc's roff of a Chinese manual page for groff, which breaks lines
# only at spaces: a zero-width break point (\:) after each Chinese character,
# a source line break between two Chinese characters taken as no space (\c),
# and lines set ragged-right, since a line of Chinese has no spaces to stretch.
#   perl cjk-breaks.pl < page.1.in > page.1
use strict;
use warnings;
use open qw(:std :encoding(UTF-8));

my $cjk = qr/[\x{2E80}-\x{9FFF}\x{F900}-\x{FAFF}\x{FE30}-\x{FE4F}\x{FF00}-\x{FFEF}]/;
my @lines = <STDIN>;
for my $i (0 .. $#lines) {
  next if $lines[$i] =~ /^[.']/;
  # Never before closing punctuation, nor after opening punctuation.
  $lines[$i] =~ s/((?![\x{FF08}\x{201C}\x{300C}\x{300A}])$cjk)(?![\x{FF0C}\x{3002}\x{FF1B}\x{FF1A}\x{3001}\x{FF09}\x{201D}\x{300D}\x{300B}\x{FF01}\x{FF1F}])/$1\\:/g;
  # A line ending in a Chinese character before a text line starting with one,
  # or ending in Chinese punctuation, which takes no space after it.
  my $punctuation = qr/[\x{3000}-\x{303F}\x{FF00}-\x{FF0F}\x{FF1A}-\x{FF20}\x{201C}\x{201D}]/;
  if ($i < $#lines && $lines[$i + 1] =~ /^[^.'\n]/ &&
      ($lines[$i + 1] =~ /^(?:\\f[BIR])*$cjk/ || $lines[$i] =~ /$punctuation(?:\\:)?(?:\\f[BIR])*\n\z/)) {
    $lines[$i] =~ s/($cjk(?:\\:)?(?:\\f[BIR])*)\n\z/$1\\c\n/;
  }
}
for my $line (@lines) {
  print $line;
  print ".ds AD l\n.ad l\n" if $line =~ /^\.TH /;
}
